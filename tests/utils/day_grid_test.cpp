/*
 * Checks the arithmetic between clock times and grid slots, and the week, month and single-day
 * helpers, followed by two small text helpers. The fixture supplies the shop zone, the pinned
 * current time and builders for device-local and UTC values. The device runs on Berlin time, so a
 * helper that reads a value on the wrong clock lands on another hour or date. Equality of
 * QDateTime compares instants only, which is why zones are checked separately where they matter.
 */
#include <QTimeZone>

#include "utils/date_texts.h"
#include "utils/date_time_utils.h"
#include "zone_fixture.h"

namespace {

class DayGrid : public ZoneFixture {};

// The expected index counts quarter hours from 05:00, rounded to the nearest: 05:07 gives 0, 05:08
// gives 1, and 23:45 gives 18 * 4 + 3 = 75. The position runs at 100 units an hour, less 25,
// without rounding: 05:20 gives 33.333 - 25 = 8.333. Times before 05:00 go negative and are not
// clamped, so 04:00 is slot -4 at -125.
TEST_F(DayGrid, MinuteIndexAndPositionFromTheValuesOwnClock) {
    struct Case {
        int hour, minute, index;
        double position;
    };
    const Case cases[] = {
        {5, 0, 0, -25.0},   {5, 7, 0, -13.333}, {5, 8, 1, -11.667},   {5, 15, 1, 0.0},
        {5, 20, 1, 8.333},  {6, 0, 4, 75.0},    {4, 0, -4, -125.0},   {0, 0, -20, -525.0},
        {5, 52, 3, 61.667}, {5, 53, 4, 63.333}, {23, 45, 75, 1850.0},
    };
    setShopZone("US/Eastern");
    for (const Case& c : cases) {
        // A shop-zone value is read in the shop's zone, whatever the device's zone is.
        const QDateTime value(QDate(2024, 7, 4), QTime(c.hour, c.minute), QTimeZone("US/Eastern"));
        EXPECT_EQ(DateTimeUtils::convertTimeToMinuteIndexV2(value), c.index)
            << c.hour << ":" << c.minute;
        EXPECT_NEAR(DateTimeUtils::convertTimeToPositionV2(value), c.position, 0.001)
            << c.hour << ":" << c.minute;
    }
}

TEST_F(DayGrid, PositionToTimeRollsHour24IntoTheNextDay) {
    setShopZone("America/Chicago");
    // The last day of July, so the roll at hour 24 has to carry into the next month as well.
    const QDateTime day = local(2024, 7, 31, 15, 40);
    // CDT: the shop's wall time plus five hours.
    struct Case {
        int hourIndex, quarterIndex;
        QDateTime expected;
    };
    // The hour index is one less than the hour: index 5 means 06:00 and index 9 with quarter 3
    // means 10:45, which is 15:45 UTC. Index 23 therefore means hour 24, which QTime cannot hold
    // and which has to be carried into the date.
    const Case cases[] = {
        {5, 0, utc(2024, 7, 31, 11, 0)},  // the drag grid's slot 0
        {9, 3, utc(2024, 7, 31, 15, 45)}, {22, 3, utc(2024, 8, 1, 4, 45)},
        {23, 0, utc(2024, 8, 1, 5, 0)},  // hour 24 is midnight of the next day
        {23, 2, utc(2024, 8, 1, 5, 30)},
    };
    for (const Case& c : cases) {
        const QDateTime time =
            DateTimeUtils::convertPositionToTime(c.hourIndex, c.quarterIndex, day);
        EXPECT_EQ(time, c.expected) << c.hourIndex << "/" << c.quarterIndex;
        // The comparison above would accept the same instant in any zone, so the zone needs its
        // own check.
        EXPECT_EQ(time.timeZone(), DateTimeUtils::shopZone());
    }
    // The day's own date counts: a shop-zone day late in the evening stays on its date.
    const QDateTime shopDay(QDate(2024, 7, 4), QTime(23, 0), QTimeZone("US/Pacific"));
    // 23:00 Pacific on July 4 is already July 5 in Chicago. The result is still 09:15 on July 4,
    // so the date is taken before any conversion.
    EXPECT_EQ(DateTimeUtils::convertPositionToTime(8, 1, shopDay), utc(2024, 7, 4, 14, 15));
}

TEST_F(DayGrid, WeekRunsMondayToSundayAndKeepsTheClockAcrossSummerTime) {
    struct Case {
        QDateTime date, start, end;
    };
    const Case cases[] = {
        {local(2024, 7, 7, 10, 15), local(2024, 7, 1, 10, 15), local(2024, 7, 7, 10, 15)},
        {local(2024, 7, 1, 8, 0), local(2024, 7, 1, 8, 0), local(2024, 7, 7, 8, 0)},
        // Summer time starts on Sunday 2024-03-31 on the device.
        {local(2024, 3, 31, 10, 15), local(2024, 3, 25, 10, 15), local(2024, 3, 31, 10, 15)},
        {local(2024, 3, 25, 10, 15), local(2024, 3, 25, 10, 15), local(2024, 3, 31, 10, 15)},
        {local(2024, 10, 23, 0, 30), local(2024, 10, 21, 0, 30), local(2024, 10, 27, 0, 30)},
    };
    for (const Case& c : cases) {
        // Both ends must be found by calendar days. Going back six times 24 hours from 10:15 on
        // March 31 would give 09:15 on March 25, because summer time began in between.
        const auto [start, end] = DateTimeUtils::getStartAndEndOfWeek(c.date);
        EXPECT_EQ(start, c.start) << c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(end, c.end) << c.date.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(DayGrid, LastDayOfMonthIsItsMidnight) {
    // The time of day is dropped, and February is tried in a leap year and in an ordinary one.
    EXPECT_EQ(DateTimeUtils::getLastDayOfMonth(local(2024, 2, 10, 13)), local(2024, 2, 29));
    EXPECT_EQ(DateTimeUtils::getLastDayOfMonth(local(2023, 2, 1)), local(2023, 2, 28));
    EXPECT_EQ(DateTimeUtils::getLastDayOfMonth(local(2024, 12, 31, 23, 59)), local(2024, 12, 31));
    // Summer time starts on the last day of March: still its midnight, not 23:00 before.
    EXPECT_EQ(DateTimeUtils::getLastDayOfMonth(local(2024, 3, 5)), local(2024, 3, 31));
}

TEST_F(DayGrid, SplitByMonthChunksEndAtTheLastDaysMidnight) {
    using Chunks = QList<QMap<QString, QDateTime>>;
    // Builds one expected chunk with the two keys, start and end, that callers find in each map.
    const auto chunk = [](const QDateTime& s, const QDateTime& e) {
        return QMap<QString, QDateTime>{{QStringLiteral("start"), s}, {QStringLiteral("end"), e}};
    };
    // Only the first start and the last end come from the arguments. Inner chunks run from the
    // first of the month to the last day, here January 31 and the leap day February 29.
    EXPECT_EQ(DateTimeUtils::splitByMonth(local(2024, 1, 15), local(2024, 3, 10)),
              (Chunks{chunk(local(2024, 1, 15), local(2024, 1, 31)),
                      chunk(local(2024, 2, 1), local(2024, 2, 29)),
                      chunk(local(2024, 3, 1), local(2024, 3, 10))}));
    // A range within one month stays one chunk and keeps both clock times, 09:00 and 18:00.
    EXPECT_EQ(DateTimeUtils::splitByMonth(local(2024, 5, 2, 9), local(2024, 5, 20, 18)),
              (Chunks{chunk(local(2024, 5, 2, 9), local(2024, 5, 20, 18))}));
    EXPECT_EQ(DateTimeUtils::splitByMonth(local(2024, 12, 20), local(2025, 1, 5)),
              (Chunks{chunk(local(2024, 12, 20), local(2024, 12, 31)),
                      chunk(local(2025, 1, 1), local(2025, 1, 5))}));
    // Equal ends still give one chunk of no length, whereas a start after the end gives an empty
    // list.
    EXPECT_EQ(DateTimeUtils::splitByMonth(local(2024, 1, 1), local(2024, 1, 1)),
              (Chunks{chunk(local(2024, 1, 1), local(2024, 1, 1))}));
    EXPECT_TRUE(DateTimeUtils::splitByMonth(local(2024, 3, 10), local(2024, 1, 15)).isEmpty());
}

TEST_F(DayGrid, SameDateReadsEachValueInItsOwnZone) {
    // The same instant: 2024-07-04 23:30 in New York is already 07-05 on the device.
    const QDateTime shop(QDate(2024, 7, 4), QTime(23, 30), QTimeZone("US/Eastern"));
    const QDateTime device = shop.toLocalTime();
    EXPECT_FALSE(DateTimeUtils::isSameDate(shop, device));
    EXPECT_TRUE(DateTimeUtils::isSameDate(device, local(2024, 7, 5, 1)));
    // These are different instants in different zones, yet both clocks show July 4.
    EXPECT_TRUE(DateTimeUtils::isSameDate(shop, local(2024, 7, 4, 8)));

    // The result is device midnight of the date on the value's own clock; converting first would
    // give July 5.
    EXPECT_EQ(DateTimeUtils::toDateOnly(shop), local(2024, 7, 4));
    EXPECT_EQ(DateTimeUtils::toDateOnly(std::nullopt), std::nullopt);

    pinNow(local(2024, 7, 4, 12));
    EXPECT_EQ(DateTimeUtils::valueOrNow(std::nullopt), local(2024, 7, 4, 12));
    // A present value passes through and the pinned time is ignored.
    EXPECT_EQ(DateTimeUtils::valueOrNow(shop), shop);
}

TEST(ParseMinutesToString, HoursAndPaddedMinutes) {
    struct Case {
        int minutes;
        const char* expected;
    };
    // Minutes are padded to two digits and left out when zero, which leaves the blank after the h:
    // 120 gives "2 h ". Hours do not roll into days, so 1500 gives 25 h.
    const Case cases[] = {{0, "00 mins"}, {5, "05 mins"},      {45, "45 mins"},
                          {60, "1 h "},   {90, "1 h 30 mins"}, {125, "2 h 05 mins"},
                          {120, "2 h "},  {1500, "25 h "}};
    for (const Case& c : cases) {
        EXPECT_EQ(DateTexts::parseMinutesToString(c.minutes), QString::fromLatin1(c.expected))
            << c.minutes;
    }
}

TEST(WeekdayName, MondayFirst) {
    const auto& names = DateTexts::weekdayName();
    ASSERT_EQ(names.size(), 7);
    // The keys run from 1 to 7 and match QDate::dayOfWeek(), so a date's weekday can be looked up
    // directly.
    EXPECT_EQ(names.value(1), QStringLiteral("Monday"));
    EXPECT_EQ(names.value(7), QStringLiteral("Sunday"));
}

}  // namespace
