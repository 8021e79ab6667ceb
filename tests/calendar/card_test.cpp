/*
 * Builds bookings through item(), turns them into cards with AppointmentCard::of and checks texts,
 * colour and geometry without opening a window. The list passed as second argument decides the
 * numbering before the customer's name. Times are read in the global shop zone, set here before
 * the first card.
 */
#include <gtest/gtest.h>

#include "calendar/calendar_support.h"
#include "constants/data_constants.h"
#include "screens/appointment/widgets/appointment_card.h"

namespace {

TEST(AppointmentCardTexts, WhatACardShows) {
    shopTimezoneName = QStringLiteral("UTC");
    auto apt = [](const char* id, const char* to, const QJsonObject& meta = {}) {
        return item(id, "G", "s1", "2030-03-04T14:00:00Z", QString::fromLatin1(to), meta);
    };
    const QJsonObject named{
        {"customerName", "Ann Lee"}, {"productName", "Gel polish"}, {"label", "Requested"}};
    // A 16-minute card has its time row and chip; a 15-minute one has neither.
    AppointmentCard c16 = AppointmentCard::of(apt("a", "2030-03-04T14:16:00Z", named), {});
    EXPECT_EQ(c16.timeText, QStringLiteral("02:00 pm - 02:16 pm"));
    EXPECT_EQ(c16.chip, QStringLiteral("Requested"));
    EXPECT_EQ(c16.serviceRows, QStringList{"GEL POLISH"});
    AppointmentCard c15 = AppointmentCard::of(apt("a", "2030-03-04T14:15:00Z", named), {});
    EXPECT_TRUE(c15.timeText.isEmpty());
    EXPECT_TRUE(c15.chip.isEmpty());
    // A quarter-hour is 25 high: 15 minutes give 25, and the 45-minute card below gives 3 * 25 =
    // 75.
    EXPECT_EQ(c15.gridHeight, 25);
    // A lower-case label shows no chip.
    QJsonObject lower = named;
    lower.insert("label", "anyone");
    // An hour is long enough for a chip, so only the label can keep it away here.
    EXPECT_TRUE(AppointmentCard::of(apt("a", "2030-03-04T15:00:00Z", lower), {}).chip.isEmpty());
    // The second of a customer's three cards of the day.
    const QList<AppointmentModel> three{apt("x", "2030-03-04T15:00:00Z"),
                                        apt("b", "2030-03-04T15:00:00Z"),
                                        apt("y", "2030-03-04T15:00:00Z")};
    // Card b is second in the list, hence 2/3, although its end differs from the 15:00 of its list
    // entry.
    EXPECT_EQ(AppointmentCard::of(apt("b", "2030-03-04T14:45:00Z", named), three).customerText,
              QStringLiteral("(2/3) Ann Lee"));
    EXPECT_EQ(AppointmentCard::of(apt("b", "2030-03-04T14:45:00Z", named), three).gridHeight, 75);
    // Blocked time and no-show.
    AppointmentModel block = apt("k", "2030-03-04T15:00:00Z", QJsonObject{{"note", "Lunch"}});
    block.type = QStringLiteral("BLOCKED");
    const AppointmentCard blocked = AppointmentCard::of(block, {});
    EXPECT_EQ(blocked.customerText, QStringLiteral("Blocked time"));
    EXPECT_TRUE(blocked.serviceRows.isEmpty());
    EXPECT_EQ(blocked.noteText, QStringLiteral("*Note: Lunch"));
    EXPECT_EQ(blocked.bodyColor, QColor(0xFFEBEBEB));
    AppointmentModel noShow = apt("n", "2030-03-04T15:00:00Z", named);
    noShow.status = BookingStatus::NO_SHOW;
    EXPECT_TRUE(AppointmentCard::of(noShow, {}).noShow);
    // From the first row at 06:00 to 09:00 there are 12 quarters, 12 * 25 = 300, and the card
    // starts 1 above that.
    EXPECT_DOUBLE_EQ(AppointmentCard::gridTop(QDateTime(QDate(2030, 3, 4), QTime(9, 0))), 299);
    // A failed EXPECT does not leave the test, so the zone is cleared for later tests even then.
    shopTimezoneName.clear();
}

}  // namespace
