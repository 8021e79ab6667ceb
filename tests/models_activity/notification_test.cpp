/*
 * Checks reading notification pages, marking a notification as read, and the converters for roles,
 * notification types and dates. An unknown type or role and an unreadable date become none, so one
 * odd value does not lose the page, while a wrong kind in content or in the message list throws.
 * Times are compared in UTC, or against a value converted to local time, so the results do not
 * depend on the machine's zone.
 */
#include <gtest/gtest.h>

#include "activity_test_support.h"
#include "models/base/json_reader.h"
#include "models/notification/date_time_converter.h"
#include "models/notification/notification_dto.h"
#include "models/notification/role_type.h"

namespace {

TEST(NotificationDto, ReadsTypeTimesAndReadFlag) {
    // The three messages cover a known type, the same type with a lower-case first letter, and a
    // number as type. Only the first matches; the others keep their place in the list with no
    // type.
    const ResNotificationDto page = ResNotificationDto::fromJson(object(R"({
        "total": 12.9, "readCount": 2, "unreadCount": null,
        "messages": [
            {"messageType": "ShopReceiveNewAppointment", "createdAt": 0, "messageId": "m1",
             "content": "New booking", "appointmentId": "a1"},
            {"messageType": "shopReceiveNewAppointment", "isRead": true},
            {"messageType": 4, "isRead": null}
        ]})"));
    // The fraction is cut, so 12.9 gives 12, and a null count stays unset rather than becoming 0.
    EXPECT_EQ(page.total, 12);
    EXPECT_EQ(page.readCount, 2);
    EXPECT_EQ(page.unreadCount, std::nullopt);
    ASSERT_EQ(page.messages->size(), 3);
    const NotificationDto& first = page.messages->at(0);
    EXPECT_EQ(first.messageType, NotificationType::create);
    EXPECT_FALSE(first.isRead);
    // A createdAt of 0 is a real time, the start of 1970, and must not be mistaken for a missing
    // one, which gives nullopt.
    EXPECT_EQ(first.notificationTime(), QDateTime::fromMSecsSinceEpoch(0, Qt::UTC).toLocalTime());
    EXPECT_EQ(first.notificationTime()->timeSpec(), Qt::LocalTime);
    EXPECT_EQ(page.messages->at(1).messageType, std::nullopt);
    EXPECT_TRUE(page.messages->at(1).isRead);
    EXPECT_EQ(page.messages->at(1).notificationTime(), std::nullopt);
    EXPECT_EQ(page.messages->at(2).messageType, std::nullopt);
    // Both a missing and a null isRead mean unread, so this field never needs a third state.
    EXPECT_FALSE(page.messages->at(2).isRead);

    EXPECT_THROW(NotificationDto::fromJson(object(R"({"content": 3})")), JsonTypeError);
    EXPECT_THROW(ResNotificationDto::fromJson(object(R"({"messages": ["x"]})")), JsonTypeError);
}

TEST(NotificationDto, MarkingReadKeepsEveryOtherField) {
    // Every field but isRead is given a value, so a field forgotten in the copy would show as a
    // difference from expected.
    const NotificationDto n = NotificationDto::fromJson(object(R"({
        "identityType": "SHOP", "identityId": "s1", "messageType": "ProviderReceiveCancelAppointment",
        "content": "c", "createdAt": 5, "updatedAt": 6, "messageId": "m", "appointmentItemId": "i",
        "customerId": "cu", "appointmentId": "a"})"));
    NotificationDto expected = n;
    expected.isRead = true;
    EXPECT_EQ(n.copyWith(true), expected);
    const QJsonObject written = n.copyWith(true).toJson();
    EXPECT_EQ(written.value(QStringLiteral("messageType")).toString(),
              QStringLiteral("ProviderReceiveCancelAppointment"));
    EXPECT_EQ(NotificationDto::fromJson(written), expected);
    // Ten fields from the input plus isRead make 11 keys; a field added to the JSON must be
    // counted here.
    EXPECT_EQ(written.size(), 11);
}

TEST(NotificationConverters, MatchExactlyAndGiveNoneOtherwise) {
    EXPECT_EQ(RoleTypeConverter::fromJson(QJsonValue(QStringLiteral("STAFF"))),
              RoleType::shopStaff);
    EXPECT_EQ(RoleTypeConverter::fromJson(QJsonValue(QStringLiteral("staff"))), std::nullopt);
    EXPECT_EQ(RoleTypeConverter::toJson(RoleType::customer),
              QJsonValue(QStringLiteral("ROLE_CUSTOMER")));
    // None is written as an explicit null.
    EXPECT_EQ(RoleTypeConverter::toJson(std::nullopt), QJsonValue());
    EXPECT_EQ(notificationTypeText(NotificationType::providerEdit),
              QStringLiteral("Edited appointment"));
    EXPECT_EQ(notificationTypeTitle(NotificationType::delete_), QStringLiteral("Delete"));

    const auto zoned =
        DateTimeConverter::fromJson(QJsonValue(QStringLiteral("2025-03-03T10:00:00+07:00")));
    ASSERT_TRUE(zoned.has_value());
    EXPECT_EQ(zoned->timeSpec(), Qt::LocalTime);
    // The offset is applied before the change to local time: 10:00 at +07:00 is 03:00 UTC.
    EXPECT_EQ(zoned->toUTC(), QDateTime(QDate(2025, 3, 3), QTime(3, 0), Qt::UTC));
    // Dates are accepted as text only, so even a plausible count of seconds gives none, as does
    // text with month 13.
    EXPECT_EQ(DateTimeConverter::fromJson(QJsonValue(1700000000)), std::nullopt);
    EXPECT_EQ(DateTimeConverter::fromJson(QJsonValue(QStringLiteral("2025-13-40"))), std::nullopt);
    EXPECT_EQ(DateTimeConverter::toJson(std::nullopt), QJsonValue());
    // Writing and reading back must keep the instant; comparing in UTC leaves the written form and
    // its offset open.
    EXPECT_EQ(DateTimeConverter::fromJson(DateTimeConverter::toJson(zoned))->toUTC(),
              zoned->toUTC());
}

}  // namespace
