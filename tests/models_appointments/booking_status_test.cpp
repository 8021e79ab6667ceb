/*
 * Checks the fixed tables behind an appointment's status and its card colours. Statuses are
 * converted to and from their JSON texts, and each has a next step for the quick action. Colours
 * come either from a palette entry chosen by the customer id or from the status, and a stored
 * preference decides between them at the time of the call.
 */
#include <gtest/gtest.h>

#include "core/storage/preference_keys.h"
#include "models/appointment/appointment_model.h"
#include "record_test_support.h"
#include "support/prefs_fixture.h"

TEST(BookingStatus, TextsLabelsAndNames) {
    struct Case {
        BookingStatus status;
        // The text used in JSON, kept apart from the constant's name because CLOSE travels as
        // "COMPLETED" and DELETE as "DELETED".
        const char* value;
        const char* label;
        const char* name;
    };
    const Case cases[] = {
        {BookingStatus::UNCONFIRMED, "UNCONFIRMED", "Unconfirmed", "BookingStatus.UNCONFIRMED"},
        {BookingStatus::CONFIRMED, "CONFIRMED", "Confirmed", "BookingStatus.CONFIRMED"},
        {BookingStatus::WAITING, "WAITING", "Check-in", "BookingStatus.WAITING"},
        {BookingStatus::IN_SERVICE, "IN_SERVICE", "In service", "BookingStatus.IN_SERVICE"},
        {BookingStatus::DONE, "DONE", "Done", "BookingStatus.DONE"},
        {BookingStatus::NO_SHOW, "NO_SHOW", "No-show", "BookingStatus.NO_SHOW"},
        {BookingStatus::CHECK_OUT, "CHECK_OUT", "Check out", "BookingStatus.CHECK_OUT"},
        {BookingStatus::CLOSE, "COMPLETED", "Completed", "BookingStatus.CLOSE"},
        {BookingStatus::DELETE, "DELETED", "Cancel", "BookingStatus.DELETE"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bookingStatusValue(c.status), QLatin1String(c.value));
        EXPECT_EQ(bookingStatusLabel(c.status), QLatin1String(c.label));
        EXPECT_EQ(bookingStatusName(c.status), QLatin1String(c.name));
        EXPECT_EQ(BookingStatusConverter::toJson(c.status), QJsonValue(QLatin1String(c.value)));
        EXPECT_EQ(BookingStatusConverter::fromJson(QJsonValue(QLatin1String(c.value))), c.status);
    }
}

// "CLOSE" and "DELETE" are names of constants, not JSON texts, so they are refused like any
// unknown word. Matching is case-sensitive, which rules out "completed".
TEST(BookingStatus, UnknownOrNonTextReadsAsNone) {
    for (const QJsonValue& v :
         {QJsonValue(QStringLiteral("CLOSE")), QJsonValue(QStringLiteral("DELETE")),
          QJsonValue(QStringLiteral("completed")), QJsonValue(QStringLiteral("")), QJsonValue(3),
          QJsonValue(true), QJsonValue(), QJsonValue(QJsonObject())}) {
        EXPECT_FALSE(BookingStatusConverter::fromJson(v).has_value())
            << v.toVariant().toString().toStdString();
    }
    EXPECT_TRUE(BookingStatusConverter::toJson(std::nullopt).isNull());
    // In a record: an unknown status never fails the read.
    const AppointmentModel apt =
        AppointmentModel::fromJson(jsonObject(R"({"status": 3, "id": "a"})"));
    EXPECT_FALSE(apt.status.has_value());
    EXPECT_EQ(apt.id, QStringLiteral("a"));
}

// A record without a status moves on as if it were confirmed. CHECK_OUT stays where it is, and
// done, no-show, closed and deleted appointments go back to CONFIRMED.
TEST(BookingStatus, NextStatusOfTheQuickAction) {
    const std::pair<std::optional<BookingStatus>, BookingStatus> cases[] = {
        {std::nullopt, BookingStatus::WAITING},
        {BookingStatus::UNCONFIRMED, BookingStatus::CONFIRMED},
        {BookingStatus::CONFIRMED, BookingStatus::WAITING},
        {BookingStatus::WAITING, BookingStatus::IN_SERVICE},
        {BookingStatus::IN_SERVICE, BookingStatus::CHECK_OUT},
        {BookingStatus::CHECK_OUT, BookingStatus::CHECK_OUT},
        {BookingStatus::DONE, BookingStatus::CONFIRMED},
        {BookingStatus::NO_SHOW, BookingStatus::CONFIRMED},
        {BookingStatus::CLOSE, BookingStatus::CONFIRMED},
        {BookingStatus::DELETE, BookingStatus::CONFIRMED},
    };
    for (const auto& [current, next] : cases) {
        AppointmentModel apt;
        apt.status = current;
        EXPECT_EQ(apt.statusNext(), next);
    }
}

TEST(CalendarColorPick, SumOfCodeUnitsModuloPalette) {
    // The expected entries below are worked out modulo 22, so a palette of another size would give
    // customers different colours.
    ASSERT_EQ(CalendarColor::colors().size(), 22);
    // "abc" sums to 294, 294 mod 22 = 8.
    EXPECT_EQ(CalendarColor::getRandomColor(QStringLiteral("abc")),
              (CalendarColor{0xFFAFCBFF, 0xFFF1F6FF}));
    // 22 x 'B' (66) is a multiple of 22; the empty text sums to 0.
    EXPECT_EQ(CalendarColor::getRandomColor(QString(22, QLatin1Char('B'))),
              CalendarColor::colors().at(0));
    EXPECT_EQ(CalendarColor::getRandomColor(QString()), CalendarColor::colors().at(0));
    // Code units above Latin-1 count by their value: U+00E9 (233) + 'a' (97) = 330 = 0 mod 22.
    EXPECT_EQ(CalendarColor::getRandomColor(QStringLiteral("\u00e9a")),
              CalendarColor::colors().at(0));
    AppointmentModel noCustomer;
    // A missing customer id is treated like an empty text and takes the first entry.
    EXPECT_EQ(noCustomer.aptColor(), CalendarColor::colors().at(0));
}

// Adds nothing to the base fixture; it gives these tests their own suite name and access to
// prefs().
class CardColours : public PrefsFixture {};

TEST_F(CardColours, FollowTheCustomerUnlessThePreferenceIsFalse) {
    AppointmentModel apt;
    apt.customerId = QStringLiteral("abc");
    // A status with colours of its own, so the first checks prove that it is ignored while colours
    // follow the customer.
    apt.status = BookingStatus::DELETE;

    // Absent preference: by customer.
    EXPECT_EQ(apt.getHeaderColor(), 0xFFAFCBFFu);
    EXPECT_EQ(apt.getBodyColor(), 0xFFF1F6FFu);

    // The same record answers differently straight after this change, so the preference must be
    // read on each call and not kept in the record.
    prefs()->setBool(PrefKeys::defaultAppointmentColor, false);
    EXPECT_EQ(apt.getHeaderColor(), 0xFFF05B72u);
    EXPECT_EQ(apt.getBodyColor(), 0x80E7F4EDu);  // the completed body at half opacity
    apt.status = BookingStatus::NO_SHOW;
    EXPECT_EQ(apt.getHeaderColor(), 0xFF7A7A7Au);
    EXPECT_EQ(apt.getBodyColor(), 0xFFEBEBEBu);
    apt.status.reset();
    // With the status cleared, the status colours still have a default pair.
    EXPECT_EQ(apt.getHeaderColor(), 0xFF73B2FFu);
    EXPECT_EQ(apt.getBodyColor(), 0xFFE0F0FFu);

    // An explicit true acts like the absent preference: the header returns to the customer's
    // colour.
    prefs()->setBool(PrefKeys::defaultAppointmentColor, true);
    EXPECT_EQ(apt.getHeaderColor(), 0xFFAFCBFFu);
}
