/*
 * Checks how instants, service texts and picked wall-clock times are carried into the shop's zone
 * and back to UTC. Most tests first set the shop zone, and where the current time matters they pin
 * it too, then compare both the instant and the clock reading. Both are needed because QDateTime
 * equality ignores the zone: a value with the right instant can still show the wrong hour. The
 * last test covers the general ISO reader and needs no shop zone.
 */
#include <QTimeZone>
#include <memory>

#include "core/logging/crash_reporting.h"
#include "utils/date_time_utils.h"
#include "utils/iso_date_parser.h"
#include "zone_fixture.h"

namespace {

class ShopTime : public ZoneFixture {};

TEST_F(ShopTime, ZoneResolvesPerCallAndFallsBackToUtc) {
    const QDateTime instant = utc(2024, 1, 5, 12, 0);
    struct Case {
        const char* zone;
        const char* expected;  // dateTimeZoneText of the instant in the shop's zone
    };
    // The offsets include half and three-quarter hours, so code that keeps only whole hours fails:
    // 12:00 UTC is 17:45 in Kathmandu. A name that is no known zone gives UTC instead of an
    // invalid value.
    const Case cases[] = {
        {"US/Eastern", "2024-01-05T07:00:00-05:00"},
        {"America/St_Johns", "2024-01-05T08:30:00-03:30"},
        {"Asia/Kathmandu", "2024-01-05T17:45:00+05:45"},
        {"Asia/Kolkata", "2024-01-05T17:30:00+05:30"},
        {"", "2024-01-05T12:00:00+00:00"},
        {"Mars/Olympus_Mons", "2024-01-05T12:00:00+00:00"},
        {"../../etc/passwd", "2024-01-05T12:00:00+00:00"},
    };
    for (const Case& c : cases) {
        // The zone changes on every pass within one process, so a zone cached from an earlier call
        // would fail the next row.
        setShopZone(c.zone);
        const QDateTime inShop = DateTimeUtils::convertToShopTz(instant);
        EXPECT_EQ(inShop, instant) << c.zone;  // the same instant
        EXPECT_EQ(DateTimeUtils::dateTimeZoneText(inShop), QString::fromLatin1(c.expected))
            << c.zone;
    }
}

TEST_F(ShopTime, DaylightSavingOffsetFollowsTheInstant) {
    setShopZone("US/Eastern");
    // Eastern time is four hours behind UTC in July but five in January, so the offset must come
    // from the instant being shown.
    EXPECT_EQ(
        DateTimeUtils::dateTimeZoneText(DateTimeUtils::convertToShopTz(utc(2024, 7, 4, 13, 30))),
        QStringLiteral("2024-07-04T09:30:00-04:00"));
    // Offsets below one hour keep their sign.
    EXPECT_EQ(DateTimeUtils::dateTimeZoneText(
                  QDateTime(QDate(2024, 1, 5), QTime(9, 30), QTimeZone(-30 * 60))),
              QStringLiteral("2024-01-05T09:30:00-00:30"));
}

TEST_F(ShopTime, LocalTimeZoneIsTheDeviceOffsetNow) {
    // Winter and summer moments give different offsets for the same device, so the text depends on
    // the pinned time and not on the zone alone.
    pinNow(utc(2024, 1, 15, 12, 0));
    EXPECT_EQ(DateTimeUtils::localTimeZone(), QStringLiteral("+01:00"));
    pinNow(utc(2024, 7, 15, 12, 0));
    EXPECT_EQ(DateTimeUtils::localTimeZone(), QStringLiteral("+02:00"));
}

TEST_F(ShopTime, StrictParseKeepsShopWallClockToTheMinute) {
    setShopZone("US/Eastern");
    // 04:30:45 UTC is 23:30:45 on the previous evening in New York, here the leap day. The seconds
    // are then dropped, from the instant as well as from the clock reading.
    const QDateTime value = DateTimeUtils::toDateWithStrTz(QStringLiteral("2024-03-01T04:30:45Z"));
    EXPECT_EQ(value.date(), QDate(2024, 2, 29));
    EXPECT_EQ(value.time(), QTime(23, 30, 0));
    EXPECT_EQ(value.timeZone(), QTimeZone("US/Eastern"));
    EXPECT_EQ(value, utc(2024, 3, 1, 4, 30));

    // The strict reader throws where strToDateWithTz falls back to a default date, so callers must
    // be ready for DateFormatError.
    for (const char* bad : {"", "2024-13-01", "not a date", "2024-02-30T10:00:00Z"}) {
        EXPECT_THROW(DateTimeUtils::toDateWithStrTz(QString::fromLatin1(bad)), DateFormatError)
            << bad;
    }
}

TEST_F(ShopTime, TextWithoutDesignatorIsDeviceWallClock) {
    setShopZone("America/Los_Angeles");
    // Berlin (the device) is at +01:00 in January: 10:00 there is 09:00 UTC, 01:00 in LA.
    const QDateTime value = DateTimeUtils::strToDateWithTz(QStringLiteral("2024-01-10 10:00:00"));
    EXPECT_EQ(value, utc(2024, 1, 10, 9, 0));
    EXPECT_EQ(value.time(), QTime(1, 0));
    // An explicit offset wins over the device's zone: 10:00 at +02:00 is 08:00 UTC.
    EXPECT_EQ(DateTimeUtils::strToDateWithTz(QStringLiteral("2024-01-10T10:00:00+02:00")),
              utc(2024, 1, 10, 8, 0));
}

TEST_F(ShopTime, LenientParseFallsBackToEpochAndLogsOnlyTheLength) {
    auto sink = std::make_unique<MemoryReportSink>();
    // The raw pointer must be taken before the sink is moved away, as it is the test's way to the
    // recorded logs. They are read before CrashReporting::stop().
    MemoryReportSink* reports = sink.get();
    CrashReporting::start({}, std::move(sink));
    setShopZone("US/Eastern");

    const QDateTime value = DateTimeUtils::strToDateWithTz(QStringLiteral("1234567"));
    // The fallback is midnight on the shop's own clock, not the epoch instant, which in New York
    // would show 19:00 on December 31, 1969.
    EXPECT_EQ(value.date(), QDate(1970, 1, 1));
    EXPECT_EQ(value.time(), QTime(0, 0));
    EXPECT_EQ(value.timeZone(), QTimeZone("US/Eastern"));

    // constFirst() needs a non-empty list, so the size check has to end the test on failure.
    ASSERT_EQ(reports->logs.size(), 1);
    const LogEntry& entry = reports->logs.constFirst();
    EXPECT_EQ(entry.level, LogLevel::Warning);
    EXPECT_EQ(entry.message, QStringLiteral("strToDateWithTz invalid date string"));
    // The single attribute holds the length, 7 for this input, so the text itself stays out of the
    // report.
    ASSERT_EQ(entry.attributes.size(), 1);
    EXPECT_EQ(entry.attributes[0].key, QStringLiteral("input.length"));
    EXPECT_EQ(entry.attributes[0].value.toInt(), 7);
    CrashReporting::stop();
}

TEST_F(ShopTime, ReanchorsPickedWallClockIntoShopZone) {
    setShopZone("Asia/Kolkata");
    const QDateTime picked = local(2024, 7, 4, 9, 45, 30);
    // The clock reading is kept and the instant changes: 09:45 picked on the device becomes 09:45
    // in Kolkata, which is 04:15 UTC. The 30 seconds are dropped.
    const QDateTime inShop = DateTimeUtils::dateWithTzDateTime(picked);
    EXPECT_EQ(inShop.date(), QDate(2024, 7, 4));
    EXPECT_EQ(inShop.time(), QTime(9, 45));
    EXPECT_EQ(inShop, utc(2024, 7, 4, 4, 15));
}

// Chicago's clock skips 02:00-03:00 on 2026-03-08 and shows 01:00-02:00 twice on
// 2026-11-01; an ordinary day beside them.
TEST_F(ShopTime, WallTimesOfTheShopBecomeInstantsOnEveryKindOfDay) {
    setShopZone("America/Chicago");
    struct Case {
        QDate day;
        QTime time;
        QDateTime instant;
    };
    const QDate spring(2026, 3, 8);
    const QDate autumn(2026, 11, 1);
    const QDate plain(2026, 6, 10);
    // Chicago is five hours behind UTC in summer time and six in winter time. On the spring day
    // 01:30 uses six and gives 07:30 UTC, while 10:00 uses five and gives 15:00. On the autumn day
    // the first 01:30 still uses five, giving 06:30, and 02:30 uses six, giving 08:30.
    const Case cases[] = {
        {plain, QTime(10, 0), utc(2026, 6, 10, 15)},
        {plain, QTime(2, 30), utc(2026, 6, 10, 7, 30)},
        {spring, QTime(1, 30), utc(2026, 3, 8, 7, 30)},
        {spring, QTime(2, 30), utc(2026, 3, 8, 8, 30)},  // skipped: 03:30 CDT
        {spring, QTime(10, 0), utc(2026, 3, 8, 15)},
        {spring, QTime(23, 45), utc(2026, 3, 9, 4, 45)},
        {autumn, QTime(1, 30), utc(2026, 11, 1, 6, 30)},  // shown twice: the first
        {autumn, QTime(2, 30), utc(2026, 11, 1, 8, 30)},
        {autumn, QTime(10, 0), utc(2026, 11, 1, 16)},
        {autumn, QTime(23, 45), utc(2026, 11, 2, 5, 45)},
    };
    for (const Case& c : cases) {
        const QDateTime got = DateTimeUtils::shopWallTime(c.day, c.time);
        EXPECT_EQ(got, c.instant) << c.day.toString().toStdString() << " "
                                  << c.time.toString().toStdString();
        // A skipped or repeated hour must not leave the result in UTC or in a fixed offset.
        EXPECT_EQ(got.timeZone(), DateTimeUtils::shopZone());
    }
    // The skipped time moves forward by the gap; the clock then shows it.
    EXPECT_EQ(DateTimeUtils::shopWallTime(spring, QTime(2, 30)).time(), QTime(3, 30));

    // The second 01:30 (CST) is kept when it is the instant already held, and a value in
    // the shop's zone keeps its instant through dateWithTzDateTime.
    const QDateTime second = DateTimeUtils::convertToShopTz(utc(2026, 11, 1, 7, 30));
    EXPECT_EQ(second.time(), QTime(1, 30));
    // Without the third argument 01:30 means the first pass, 06:30 UTC. Passing the held value
    // keeps 07:30, so saving an unchanged time does not move it back by an hour.
    EXPECT_EQ(DateTimeUtils::shopWallTime(autumn, QTime(1, 30), second), second);
    // The held value shows 01:30, not 01:45, so it does not decide here and the first pass is
    // taken.
    EXPECT_EQ(DateTimeUtils::shopWallTime(autumn, QTime(1, 45), second), utc(2026, 11, 1, 6, 45));
    EXPECT_EQ(DateTimeUtils::dateWithTzDateTime(second), utc(2026, 11, 1, 7, 30));
    // Dropping the 20 seconds must not resolve the wall time again, since that would land on the
    // first 01:30, an hour earlier.
    EXPECT_EQ(DateTimeUtils::toDateWithStrTz(QStringLiteral("2026-11-01T07:30:20.000Z")),
              utc(2026, 11, 1, 7, 30));
    // A device-local wall time is read on the shop's clock, whatever the device's zone.
    EXPECT_EQ(DateTimeUtils::dateWithTzDateTime(QDateTime(spring, QTime(2, 30), Qt::UTC)),
              utc(2026, 3, 8, 8, 30));

    // The 23- and 25-hour days end where the next day begins.
    EXPECT_EQ(DateTimeUtils::getBeginInDay(local(2026, 3, 8, 12)),
              QStringLiteral("2026-03-08T06:00:00.000Z"));
    // From 06:00 UTC to 04:59:59 the next day is 23 hours; adding 24 hours to the start would run
    // an hour into March 9.
    EXPECT_EQ(DateTimeUtils::getTheEndInDay(local(2026, 3, 8, 12)),
              QStringLiteral("2026-03-09T04:59:59.000Z"));
    // The autumn day starts at 05:00 UTC and lasts 25 hours, so its last second is 05:59:59 UTC on
    // November 2.
    EXPECT_EQ(DateTimeUtils::getTheEndInDay(local(2026, 11, 1, 12)),
              QStringLiteral("2026-11-02T05:59:59.000Z"));
}

TEST_F(ShopTime, TodayIsTheShopsDateOnTheAppsClock) {
    setShopZone("America/Chicago");
    // 23:30 in Chicago is already the next day in UTC and further east.
    pinNow(utc(2026, 6, 11, 4, 30));
    EXPECT_EQ(DateTimeUtils::shopToday(), QDate(2026, 6, 10));
    EXPECT_EQ(DateTimeUtils::shopNow(), utc(2026, 6, 11, 4, 30));
    // The shop's date and time are kept but relabelled as device-local, so this is no longer the
    // same instant: 23:30 on the Berlin device is 21:30 UTC, not 04:30. Use the result for display
    // or picking, not for comparing moments.
    const QDateTime wall = DateTimeUtils::asWallClock(DateTimeUtils::shopNow());
    EXPECT_EQ(wall.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(wall.date(), QDate(2026, 6, 10));
    EXPECT_EQ(wall.time(), QTime(23, 30));
}

TEST_F(ShopTime, ShopDayBoundsAsUtc) {
    setShopZone("US/Eastern");
    // Any time of the day, in any zone of the value: its own date counts.
    for (const QDateTime& day :
         {local(2024, 7, 4, 0, 0), local(2024, 7, 4, 23, 59),
          QDateTime(QDate(2024, 7, 4), QTime(22, 0), QTimeZone("US/Eastern"))}) {
        EXPECT_EQ(DateTimeUtils::startOfDayAsUtc(day), utc(2024, 7, 4, 4, 0));
        // Checked apart from the value, because equality would also accept the same instant in the
        // shop's zone.
        EXPECT_EQ(DateTimeUtils::startOfDayAsUtc(day).timeSpec(), Qt::UTC);
        // This bound keeps the last millisecond, while the text from getTheEndInDay stops at the
        // whole second, so the two ends differ by 999 ms.
        EXPECT_EQ(DateTimeUtils::endOfDayAsUtc(day), utc(2024, 7, 5, 3, 59, 59, 999));
        EXPECT_EQ(DateTimeUtils::getBeginInDay(day), QStringLiteral("2024-07-04T04:00:00.000Z"));
        EXPECT_EQ(DateTimeUtils::getTheEndInDay(day), QStringLiteral("2024-07-05T03:59:59.000Z"));
    }
    setShopZone("Asia/Kathmandu");
    // East of UTC the shop's day begins on the previous UTC date: midnight in Kathmandu is 18:15
    // the evening before.
    EXPECT_EQ(DateTimeUtils::getBeginInDay(local(2024, 1, 5, 12)),
              QStringLiteral("2024-01-04T18:15:00.000Z"));
    setShopZone("nowhere");
    // An unknown zone falls back to UTC, so the day starts at 00:00 UTC.
    EXPECT_EQ(DateTimeUtils::getBeginInDay(local(2024, 1, 5, 12)),
              QStringLiteral("2024-01-05T00:00:00.000Z"));
}

struct ParseCase {
    const char* text;
    QDateTime expected;  // invalid: not a date
};

TEST(IsoDateParser, AcceptsTheListedFormsAndRejectsTheRest) {
    const auto utc = [](int y, int mo, int d, int h, int mi, int s = 0, int ms = 0) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
    };
    // Texts with a zone come out in UTC with the offset applied: 10:15:30 at -0500 is 15:15:30.
    // Texts without one stay on the device's clock, and a bare date means its midnight there. A
    // comma may start the fraction, hour 24 rolls into the next day, and an offset may be hours
    // alone. A zone after a bare date, an unpadded month or day and a trailing newline are
    // refused.
    const ParseCase cases[] = {
        {"2024-07-04T10:15:30Z", utc(2024, 7, 4, 10, 15, 30)},
        {"2024-07-04T10:15:30.123456Z", utc(2024, 7, 4, 10, 15, 30, 123)},
        {"2024-07-04 10:15:30,5z", utc(2024, 7, 4, 10, 15, 30, 500)},
        {"20240704T101530-0500", utc(2024, 7, 4, 15, 15, 30)},
        {"2024-07-04T10:15+07:00", utc(2024, 7, 4, 3, 15)},
        {"2024-07-04T10-03", utc(2024, 7, 4, 13, 0)},
        {"2024-07-04T24:00:00Z", utc(2024, 7, 5, 0, 0)},
        {"2024-07-04", QDateTime(QDate(2024, 7, 4), QTime(0, 0), Qt::LocalTime)},
        {"20240704", QDateTime(QDate(2024, 7, 4), QTime(0, 0), Qt::LocalTime)},
        {"2024-07-04T10:15:30", QDateTime(QDate(2024, 7, 4), QTime(10, 15, 30), Qt::LocalTime)},
        {"", {}},
        {"2024-7-4", {}},
        {"2024-07-04T25:00:00Z", {}},
        {"2024-07-04T10:60Z", {}},
        {"2024-02-30", {}},
        {"2024-07-04T10:15:30Z\n", {}},
        {"2024-07-04Z", {}},
        {"2024-07-04T10:15:30+25:00", {}},
    };
    for (const ParseCase& c : cases) {
        const std::optional<QDateTime> parsed = parseIsoDateTime(QString::fromLatin1(c.text));
        // A default-constructed QDateTime is invalid, so {} in a row marks a text that must be
        // refused; the rest of the loop would dereference an empty result.
        if (!c.expected.isValid()) {
            EXPECT_FALSE(parsed.has_value()) << c.text;
            continue;
        }
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
        // Tells a device-local result from a UTC one at the same instant, which the comparison
        // above cannot do.
        EXPECT_EQ(parsed->timeSpec(), c.expected.timeSpec()) << c.text;
    }
}

}  // namespace
