/*
 * Checks the shop settings record through its whole cycle: reading from JSON, writing in full or
 * in part, copying with changes, comparing and hashing. The full fixture and an empty record serve
 * as the two extremes, one with all values set and one with none. Partial writers are compared
 * with lists of expected keys first and then, for booking and notifications, with the values of
 * the full writer. The remaining tests deal with what a read accepts, and with the rule that an
 * unset argument to a copy means "keep".
 */
#include <gtest/gtest.h>

#include "models/base/json_reader.h"
#include "models/shop/shop_metadata_model.h"
#include "shop_fixture.h"

namespace {

// The 24 keys of the booking update. One of them, bookingEnableAnyoneColumn, is not a key of the
// full record, which holds that value as isEnableAnyoneColumns.
const QStringList kBookingKeys = {"aboutUs",
                                  "accordionView",
                                  "allowMultipleService",
                                  "bookingLeadTime",
                                  "bookingPolicy",
                                  "bookingSlotTime",
                                  "enableFourDigits",
                                  "homePageOnly",
                                  "isAutoAccept",
                                  "isBookingAnyone",
                                  "isBookingShowProductDuration",
                                  "isBookingShowProductPrice",
                                  "isBookingShowThankYouPage",
                                  "isShowLabelRequested",
                                  "overlapConfig",
                                  "skipLog",
                                  "showProductAs",
                                  "showProviderAs",
                                  "statusConfig",
                                  "thankYouPage",
                                  "requestStaffConfirmation",
                                  "bookingEnableAnyoneColumn",
                                  "isPasscodeEnabled",
                                  "isHideCustomerPhone"};

// These seven keys appear in neither of the other two lists.
const QStringList kCheckInKeys = {
    "checkinPoint",           "isAddPointWhenCheckin",    "isCheckinBirthDayRequired",
    "isCheckinEmailRequired", "isCheckinProductRequired", "isCheckinProviderRequired",
    "showCheckInAppointment"};

// The 36 keys that travel inside the "metadata" object of a notification update. With the 24 and 7
// above they cover 67 of the 76 settings; the hours, map, photo, industry and Google records are
// in none of the three.
const QStringList kNotificationKeys = {"isSendConfirmationEmail",
                                       "isSendConfirmationSMS",
                                       "isSendRescheduleEmail",
                                       "isSendRescheduleSMS",
                                       "isSendCancellationEmail",
                                       "isSendCancellationSMS",
                                       "isSendReminderEmail",
                                       "isSendReminderSMS",
                                       "sendRemindAfter",
                                       "isSendReviewSMS",
                                       "isSendReviewEmail",
                                       "sendReviewAfter",
                                       "isSendBirthDayWishesEmail",
                                       "isSendBirthDayWishesSMS",
                                       "sendBirthDayWishesAfter",
                                       "isSendProviderConfirmationEmail",
                                       "isSendProviderConfirmationInApp",
                                       "isSendProviderConfirmationSMS",
                                       "isSendProviderRescheduleEmail",
                                       "isSendProviderRescheduleInApp",
                                       "isSendProviderRescheduleSMS",
                                       "isSendProviderCancellationEmail",
                                       "isSendProviderCancellationInApp",
                                       "isSendProviderCancellationSMS",
                                       "ownerPhone",
                                       "isSendShopConfirmationEmail",
                                       "isSendShopConfirmationInApp",
                                       "isSendShopConfirmationSMS",
                                       "isSendShopRescheduleEmail",
                                       "isSendShopRescheduleInApp",
                                       "isSendShopRescheduleSMS",
                                       "isSendShopCancellationEmail",
                                       "isSendShopCancellationInApp",
                                       "isSendShopCancellationSMS",
                                       "isSendWithQuillmere",
                                       "phoneOfQuillmere"};

// True for an object without keys as well, so it says something only after the keys themselves
// have been checked.
bool allNull(const QJsonObject& o) {
    return std::all_of(o.begin(), o.end(), [](const QJsonValue& v) { return v.isNull(); });
}

TEST(ShopSettings, FullRecordReadsAndWritesAll76Keys) {
    const QJsonObject full = fullSettingsJson();
    // Guards the fixture: a key lost from its text would otherwise shrink both sides of the
    // comparison below.
    ASSERT_EQ(full.size(), 76);
    const ShopMetadataModel settings = ShopMetadataModel::fromJson(full);
    // Catches a key the reader ignores, since it would be written as null, and a key the writer
    // forgets, since it would be missing.
    EXPECT_EQ(settings.toJson(), full);
    EXPECT_EQ(settings.bookingHours->size(), 2);
    EXPECT_EQ(settings.photos->at(1), QStringLiteral("https://img.example/2.jpg"));
    EXPECT_EQ(settings.overlapConfig->duration, 30);
    EXPECT_EQ(settings.googleMyBusinessConfig->allowAutoReply, true);
    // This record is kept as a free-form object, so it is looked up by key rather than through a
    // field.
    EXPECT_EQ(settings.googleReviewAtSignedUp->value(QStringLiteral("accountId")),
              QJsonValue(QStringLiteral("acc-1")));
}

TEST(ShopSettings, SubsetsCarryExactlyTheirKeys) {
    const ShopMetadataModel full = ShopMetadataModel::fromJson(fullSettingsJson());
    const ShopMetadataModel empty = ShopMetadataModel::fromJson({});
    // Reading an empty object gives the same record as building one by default: no setting gets a
    // default value from the read.
    EXPECT_EQ(empty, ShopMetadataModel{});

    // Both records must produce the same keys. An unset setting is written as null and not left
    // out.
    for (const ShopMetadataModel* settings : {&full, &empty}) {
        const bool isEmpty = settings == &empty;
        const QJsonObject booking = settings->toUpdateBookingSetting();
        // Both sides are sorted, so the order of the lists above does not matter.
        EXPECT_EQ(sortedKeys(booking), sorted(kBookingKeys));
        EXPECT_FALSE(booking.contains(QStringLiteral("isEnableAnyoneColumns")));
        const QJsonObject checkIn = settings->toUpdateCheckInSetting();
        EXPECT_EQ(sortedKeys(checkIn), sorted(kCheckInKeys));
        const QJsonObject body = settings->toNotificationSetting();
        // The body has to hold "metadata" and nothing else; without it the next line would unwrap
        // an empty object.
        ASSERT_EQ(body.keys(), QStringList{QStringLiteral("metadata")});
        const QJsonObject notification = body.value(QStringLiteral("metadata")).toObject();
        EXPECT_EQ(sortedKeys(notification), sorted(kNotificationKeys));
        const QJsonObject all = settings->toJson();
        EXPECT_EQ(all.size(), 76);

        // For the full record this only shows that at least one value is set. The loops after this
        // one compare the values key by key.
        EXPECT_EQ(allNull(booking), isEmpty);
        EXPECT_EQ(allNull(checkIn), isEmpty);
        EXPECT_EQ(allNull(notification), isEmpty);
        EXPECT_EQ(allNull(all), isEmpty);
    }

    // Values travel as held: the subsets are slices of the full writer.
    const QJsonObject all = full.toJson();
    const QJsonObject booking = full.toUpdateBookingSetting();
    for (const QString& key : kBookingKeys) {
        // The renamed key is looked up under its name in the full record; the other keys have the
        // same name on both sides.
        const QString source = key == QStringLiteral("bookingEnableAnyoneColumn")
                                   ? QStringLiteral("isEnableAnyoneColumns")
                                   : key;
        EXPECT_EQ(booking.value(key), all.value(source)) << key.toStdString();
    }
    const QJsonObject notification =
        full.toNotificationSetting().value(QStringLiteral("metadata")).toObject();
    for (const QString& key : kNotificationKeys) {
        EXPECT_EQ(notification.value(key), all.value(key)) << key.toStdString();
    }
    // A nested record is written as an object inside the subset, with its own keys intact.
    EXPECT_EQ(booking.value(QStringLiteral("statusConfig")).toObject(),
              obj(R"({"status": "15 mins", "isEnabled": false})"));
}

TEST(ShopSettings, AnyoneColumnsTravelUnderTwoNames) {
    // Read under one name, written to the booking update under the other.
    const auto read = ShopMetadataModel::fromJson(obj(R"({"isEnableAnyoneColumns": true})"));
    EXPECT_EQ(read.toUpdateBookingSetting().value(QStringLiteral("bookingEnableAnyoneColumn")),
              QJsonValue(true));
    // The name used for writing is not understood when reading, so the setting stays unset. A
    // booking update read back this way would lose the value.
    const auto other = ShopMetadataModel::fromJson(obj(R"({"bookingEnableAnyoneColumn": true})"));
    EXPECT_FALSE(other.isEnableAnyoneColumns.has_value());
    // The copy takes its argument under the written name but changes the field with the read name,
    // here from true to false.
    EXPECT_EQ(read.copyWith({.bookingEnableAnyoneColumn = false}).isEnableAnyoneColumns, false);
}

TEST(ShopSettings, IntegersAreCutTowardZero) {
    // Rounding would give 91 and 45; cutting gives 90 and 44. A whole number such as 1440 is
    // unchanged, and the nested record follows the same rule.
    const auto s = ShopMetadataModel::fromJson(obj(
        R"({"bookingLeadTime": 90.7, "sendRemindAfter": 1440, "overlapConfig": {"duration": 44.9}})"));
    EXPECT_EQ(s.bookingLeadTime, 90);
    EXPECT_EQ(s.sendRemindAfter, 1440);
    EXPECT_EQ(s.overlapConfig->duration, 44);
}

TEST(ShopSettings, AValueOfTheWrongKindFailsTheRead) {
    // Nothing is converted: "true" is no boolean, 1 is no boolean and "5" is no number. An empty
    // list does not pass for an empty record, and a null inside "photos" fails although a setting
    // that is null as a whole reads as unset.
    const char* cases[] = {
        R"({"isPasscodeEnabled": "true"})",
        R"({"isAutoAccept": 1})",
        R"({"industry": 7})",
        R"({"checkinPoint": "5"})",
        R"({"bookingHours": {"day": 1}})",
        R"({"bookingHours": [1]})",
        R"({"holidayHours": [{"offline": "yes"}]})",
        R"({"photos": ["a.jpg", null]})",
        R"({"photos": "a.jpg"})",
        R"({"statusConfig": []})",
        R"({"overlapConfig": {"isEnabled": "no"}})",
        R"({"googleReviewAtSignedUp": "connected"})",
        R"({"googleMyBusinessConfig": true})",
    };
    // The text is added to the message because the thirteen cases share one line of code.
    for (const char* json : cases) {
        EXPECT_THROW(ShopMetadataModel::fromJson(obj(json)), JsonTypeError) << json;
    }
}

TEST(ShopSettings, CopyReplacesGivenValuesAndKeepsTheRest) {
    const ShopMetadataModel source = ShopMetadataModel::fromJson(fullSettingsJson());
    // A copy without arguments equals its source, so the hash must agree as well.
    EXPECT_EQ(source.copyWith({}), source);
    EXPECT_EQ(qHash(source.copyWith({})), qHash(source));

    // None keeps: a copy can change a setting but never unset it.
    const ShopMetadataModel kept = source.copyWith({.bookingSlotTime = std::nullopt});
    EXPECT_EQ(kept.bookingSlotTime, 15);

    // Arguments are named fields of one struct, and C++ requires them in the order in which that
    // struct declares them. The nested status is copied from the source first, because the
    // argument replaces the record as a whole: isEnabled goes from false to true while "15 mins"
    // is carried along.
    const ShopMetadataModel changed =
        source.copyWith({.checkinPoint = 9,
                         .statusConfig = source.statusConfig->copyWith(true),
                         .phoneOfQuillmere = QStringLiteral("61400")});
    EXPECT_NE(changed, source);
    EXPECT_EQ(changed.checkinPoint, 9);
    EXPECT_EQ(changed.statusConfig->status, QStringLiteral("15 mins"));
    EXPECT_EQ(changed.statusConfig->isEnabled, true);
    EXPECT_EQ(changed.phoneOfQuillmere, QStringLiteral("61400"));
    // Everything else, including the two records copyWith never takes, is the source's.
    EXPECT_EQ(changed.copyWith({.checkinPoint = 5,
                                .statusConfig = source.statusConfig,
                                .phoneOfQuillmere = source.phoneOfQuillmere}),
              source);
    EXPECT_EQ(changed.googleReviewAtSignedUp, source.googleReviewAtSignedUp);
    EXPECT_EQ(changed.googleMyBusinessConfig, source.googleMyBusinessConfig);

    // Starting from nothing, only the given setting becomes set. The others stay unset instead of
    // turning into false.
    const ShopMetadataModel fromEmpty = ShopMetadataModel{}.copyWith({.isSendReminderSMS = true});
    EXPECT_EQ(fromEmpty.isSendReminderSMS, true);
    EXPECT_FALSE(fromEmpty.isSendReminderEmail.has_value());
}

TEST(ShopSettings, EqualityIsByValueWithAMatchingHash) {
    // Two reads of the same JSON are equal here, lists and nested records included.
    const ShopMetadataModel a = ShopMetadataModel::fromJson(fullSettingsJson());
    const ShopMetadataModel b = ShopMetadataModel::fromJson(fullSettingsJson());
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));

    // Each edit starts from a fresh fixture and changes one setting, so every inequality below has
    // a single cause. Here the list drops from two photos to one.
    QJsonObject edited = fullSettingsJson();
    edited.insert(QStringLiteral("photos"),
                  QJsonArray{QStringLiteral("https://img.example/1.jpg")});
    EXPECT_NE(ShopMetadataModel::fromJson(edited), a);
    edited = fullSettingsJson();
    // The duration stays 30 and only the flag differs, so the nested record has to be compared
    // field by field.
    edited.insert(QStringLiteral("overlapConfig"), obj(R"({"duration": 30, "isEnabled": false})"));
    EXPECT_NE(ShopMetadataModel::fromJson(edited), a);
    edited = fullSettingsJson();
    edited.insert(QStringLiteral("isSendShopCancellationSMS"), false);
    const ShopMetadataModel c = ShopMetadataModel::fromJson(edited);
    EXPECT_NE(c, a);
    // Unequal records may share a hash in general. This check holds for this pair and shows that
    // the flag takes part in the hash.
    EXPECT_NE(qHash(c), qHash(a));
}

TEST(ShopSettings, NestedConfigsCopyAndCompare) {
    const StatusConfig status =
        StatusConfig::fromJson(obj(R"({"status": "15 mins", "isEnabled": false})"));
    // An unset argument keeps the current flag, as it does for the settings record.
    EXPECT_EQ(status.copyWith(std::nullopt), status);
    EXPECT_EQ(status.copyWith(true).status, QStringLiteral("15 mins"));
    EXPECT_EQ(StatusConfig{}.toJson(), obj(R"({"status": null, "isEnabled": null})"));

    const OverLapConfig overlap{.duration = 30, .isEnabled = true};
    // The arguments are duration, then flag: an unset duration keeps 30. The extra parentheses
    // around the braces are needed because the macro would otherwise split its arguments at the
    // comma inside them.
    EXPECT_EQ(overlap.copyWith(std::nullopt, false), (OverLapConfig{30, false}));
    // Leaving out the second argument keeps the flag, so only the duration moves from 30 to 45.
    EXPECT_EQ(overlap.copyWith(45), (OverLapConfig{45, true}));
    EXPECT_EQ(qHash(overlap), qHash(OverLapConfig{30, true}));
    // A record with nothing set still writes its keys, with null as their value.
    EXPECT_EQ(OverLapConfig{}.toJson(), obj(R"({"duration": null, "isEnabled": null})"));
    EXPECT_EQ(GoogleMyBusinessConfig{}.toJson(), obj(R"({"allowAutoReply": null})"));
}

}  // namespace
