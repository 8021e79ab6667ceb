/*
 * Checks the shop record around its settings: reading, writing, and surviving a trip through JSON
 * text. It also covers two lookups the settings offer, the booking hours of a weekday and the
 * country of a phone number. Both lookups always give an answer, falling back to an empty hours
 * record or to the first country when nothing matches.
 */
#include <gtest/gtest.h>

#include "models/base/json_reader.h"
#include "models/shop/phone_countries.h"
#include "models/shop/shop_model.h"
#include "shop_fixture.h"

namespace {

TEST(ShopRecord, EmptyAndNullSettings) {
    const ShopModel empty = ShopModel::fromJson({});
    EXPECT_EQ(empty, ShopModel{});
    const QJsonObject written = empty.toJson();
    // Fourteen fields of the shop plus "metadata"; unset ones are written as null, so the count is
    // the same for an empty shop.
    EXPECT_EQ(written.size(), 15);
    for (const QJsonValue& v : written) {
        EXPECT_TRUE(v.isNull());
    }

    // A null under "metadata" means no settings at all, not a settings record with nothing set,
    // and it is written back as null.
    const ShopModel noSettings = ShopModel::fromJson(obj(R"({"id": "s1", "metadata": null})"));
    EXPECT_FALSE(noSettings.metadata.has_value());
    EXPECT_TRUE(noSettings.toJson().value(QStringLiteral("metadata")).isNull());
}

TEST(ShopRecord, WrongKindsFailTheRead) {
    // A numeric phoneCode is not turned into text, and an error deep in the nested settings fails
    // the read of the whole shop.
    for (const char* json : {R"({"name": 5})", R"({"phoneCode": 61})", R"({"metadata": "x"})",
                             R"({"metadata": {"photos": [3]}})"}) {
        EXPECT_THROW(ShopModel::fromJson(obj(json)), JsonTypeError) << json;
    }
}

TEST(ShopRecord, RoundTripsThroughJsonText) {
    // The calendar cache keeps the shop as JSON text; reading it back restores it.
    const ShopModel shop = ShopModel::fromJson(fullShopJson());
    EXPECT_EQ(shop.timezone, QStringLiteral("America/Chicago"));
    ASSERT_TRUE(shop.metadata.has_value());
    // Going through bytes, not just through an object, shows that the values also survive being
    // printed and parsed.
    const QByteArray text = compact(shop.toJson());
    const ShopModel back = ShopModel::fromJson(QJsonDocument::fromJson(text).object());
    EXPECT_EQ(back, shop);
    EXPECT_EQ(back.toJson(), fullShopJson());
}

TEST(ShopRecord, BookingHoursOfAWeekday) {
    ShopMetadataModel settings;
    // With no hours set at all, the lookup returns an empty record instead of failing.
    EXPECT_EQ(settings.getWorkingHour(3), WorkingHoursModel{});

    settings.bookingHours = QList<WorkingHoursModel>{
        WorkingHoursModel::fromJson(obj(R"({"day": 1, "startHour": 8})")),
        WorkingHoursModel::fromJson(obj(R"({"day": 3, "startHour": 9})")),
        WorkingHoursModel::fromJson(obj(R"({"day": 3, "startHour": 10})")),
    };
    // Two entries are for day 3; the first in the list wins, so the start is 9 and not 10.
    EXPECT_EQ(settings.getWorkingHour(3).startHour, 9);
    EXPECT_EQ(settings.getWorkingHour(1).startHour, 8);
    EXPECT_EQ(settings.getWorkingHour(7), WorkingHoursModel{});

    // An entry without a day matches no weekday, even when it is the only one.
    settings.bookingHours =
        QList<WorkingHoursModel>{WorkingHoursModel::fromJson(obj(R"({"startHour": 9})"))};
    EXPECT_EQ(settings.getWorkingHour(3), WorkingHoursModel{});
    // Only the booking hours count.
    settings.businessHours =
        QList<WorkingHoursModel>{WorkingHoursModel::fromJson(obj(R"({"day": 3, "startHour": 6})"))};
    EXPECT_EQ(settings.getWorkingHour(3), WorkingHoursModel{});
}

TEST(ShopRecord, CountryOfTheNotificationNumbers) {
    // The expectations below rely on this order: the United States first and Australia last.
    const QMap<QString, QString> us = countries().first();
    const QMap<QString, QString> au = countries().last();
    EXPECT_EQ(us.value(QStringLiteral("code")), QStringLiteral("+1"));
    EXPECT_EQ(au.value(QStringLiteral("name")), QStringLiteral("Australia"));
    // A flag is two regional indicator characters, here the ones for A and U.
    EXPECT_EQ(au.value(QStringLiteral("flag")), QStringLiteral("\U0001F1E6\U0001F1FA"));

    // Digits that begin with 61 select Australia. A lone "6" is too short to match, and an empty
    // or unset number falls back to the United States.
    const std::pair<std::optional<QString>, bool> cases[] = {
        {QStringLiteral("61412345678"), true},
        {QStringLiteral("+61412345678"), true},  // a stored "+" is read past
        {QStringLiteral("15551234567"), false},
        {QStringLiteral("6"), false},
        {QString(), false},
        {std::nullopt, false},
    };
    for (const auto& [phone, isAustralia] : cases) {
        ShopMetadataModel s;
        s.ownerPhone = phone;
        EXPECT_EQ(s.ownPhoneCode(), isAustralia ? au : us)
            << phone.value_or("<unset>").toStdString();
        EXPECT_EQ(s.phoneOfQuillmereCode(), us);
        // After the swap the other field holds the number and ownerPhone is unset, so the two
        // expectations change places. This shows that each lookup reads its own field.
        std::swap(s.ownerPhone, s.phoneOfQuillmere);
        EXPECT_EQ(s.phoneOfQuillmereCode(), isAustralia ? au : us);
        EXPECT_EQ(s.ownPhoneCode(), us);
    }
}

}  // namespace
