/*
 * Checks the rules behind the booking pickers without a window: which times a day lists, which
 * days, months and years can be chosen, and which date the birthday wheels stand for. Where a rule
 * depends on the present moment, the test passes that moment in; only the last test pins the app's
 * clock, because the wheels read it themselves. The opening hours come from shared data, which a
 * test that sets them has to clear again.
 */
#include <gtest/gtest.h>

#include "constants/data_constants.h"
#include "screens/create_appointment/widgets/birthday_picker_state.h"
#include "screens/create_appointment/widgets/picker_rules.h"
#include "utils/app_clock.h"

using namespace picker_rules;

namespace {

QDateTime at(int y, int m, int d, int h = 0, int min = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

// An absent value leaves that part of the bound open, which is different from hour 0. The weekday
// is not set here; a test that needs one sets it afterwards.
WorkingHoursModel hours(std::optional<int> sh, std::optional<int> sm, std::optional<int> eh,
                        std::optional<int> em) {
    WorkingHoursModel w;
    w.startHour = sh;
    w.startMinute = sm;
    w.endHour = eh;
    w.endMinute = em;
    return w;
}

TEST(TimeList, CountsEndsAndPicksAreExact) {
    struct Case {
        std::optional<WorkingHoursModel> hours;
        double step;
        qsizetype count;
        QString first;
        QString last;
        int lastHour;
        int lastMinute;
    };
    // The count includes both ends: 09:30 to 18:00 is 8.5 hours, so a step of 0.25 gives 34 steps
    // and 35 entries. In the fourth case the 30 minutes are dropped along with the missing hours,
    // which leaves 01:00 to 24:00 and 23 * 4 + 1 = 93.
    const Case cases[] = {
        // No date: 01:00 to 24:00, the end listed as 12:00 AM and picked as (24, 0).
        {std::nullopt, 0.5, 47, "01:00 AM", "12:00 AM", 24, 0},
        {hours(9, 30, 18, 0), 0.25, 35, "09:30 AM", "06:00 PM", 18, 0},
        // Missing minutes count as 0; missing hours fall back to the day's bounds.
        {hours(9, std::nullopt, 17, std::nullopt), 0.5, 17, "09:00 AM", "05:00 PM", 17, 0},
        {hours(std::nullopt, 30, std::nullopt, 30), 0.25, 93, "01:00 AM", "12:00 AM", 24, 0},
        // An end between two steps is not listed.
        {hours(9, 0, 10, 10), 0.25, 5, "09:00 AM", "10:00 AM", 10, 0},
    };
    for (const Case& c : cases) {
        const QList<TimeEntry> list = timeEntries(timeBounds(c.hours), c.step);
        // Ends the test on a wrong count, so first() and last() are not called on an empty list.
        ASSERT_EQ(list.size(), c.count) << c.first.toStdString();
        EXPECT_EQ(list.first().text, c.first);
        EXPECT_EQ(list.last().text, c.last);
        EXPECT_EQ(list.last().hour(), c.lastHour);
        EXPECT_EQ(list.last().minute(), c.lastMinute);
    }
    // Steps of 0 would never reach the end, so they must give no entries at all.
    EXPECT_TRUE(timeEntries(TimeBounds{}, 0).isEmpty());
}

TEST(TimeList, TextsOfMinutes) {
    // Minutes count from the start of the day: 555 is 9 * 60 + 15, and 1440, the day's end, reads
    // the same as 0.
    const std::pair<int, const char*> cases[] = {{0, "12:00 AM"},
                                                 {555, "09:15 AM"},
                                                 {720, "12:00 PM"},
                                                 {1425, "11:45 PM"},
                                                 {1440, "12:00 AM"}};
    for (const auto& [minutes, text] : cases) {
        EXPECT_EQ(durationToString(minutes), QString::fromLatin1(text)) << minutes;
    }
}

TEST(TimeList, SelectedScrollsOnlyToAnEqualEntry) {
    const QList<TimeEntry> list = timeEntries(timeBounds(hours(9, 0, 18, 0)), 0.25);
    // Entries run every 15 minutes from 09:00, so 9.25 (09:15) is index 1. 7.5 lies before opening
    // and 9.3 (09:18) between two entries; neither is rounded to a neighbour.
    EXPECT_EQ(selectedIndex(list, 7.5), -1);
    EXPECT_EQ(selectedIndex(list, 9.25), 1);
    EXPECT_EQ(selectedIndex(list, 9.3), -1);
    EXPECT_EQ(selectedIndex(list, std::nullopt), -1);
}

TEST(TimeList, BoundedByTheShopsHoursOfTheWeekday) {
    WorkingHoursModel tuesday = hours(10, 0, 12, 0);
    // Weekdays count from Monday as 1, as in QDate::dayOfWeek().
    tuesday.day = 2;
    DataConstants::shopMetdata.bookingHours = QList<WorkingHoursModel>{tuesday};
    // 2026-03-03 is a Tuesday; the Wednesday after has no entry.
    EXPECT_EQ(timeEntriesFor(at(2026, 3, 3, 15), 0.5).size(), 5);
    // A weekday without an entry and an absent date both list 01:00 to 24:00. The Tuesday above
    // was passed as 15:00, after closing, and still gave the whole list: only the date counts.
    EXPECT_EQ(timeEntriesFor(at(2026, 3, 4), 0.5).size(), 47);
    EXPECT_EQ(timeEntriesFor(std::nullopt, 0.5).size(), 47);
    // The hours are shared by the whole process; left set, they would bound the lists of later
    // tests.
    DataConstants::clear();
}

TEST(DateTexts, ButtonTextAndFirstDay) {
    EXPECT_EQ(dateButtonText(std::nullopt), "Select Day");
    EXPECT_EQ(dateButtonText(at(2026, 3, 5, 22)), "Mar, 05 2026");
    const QDateTime evening = at(2026, 3, 5, 23, 30);
    // Without a given first day it is today, even half an hour before midnight. A given one is
    // taken as it is, also when it lies in the past.
    EXPECT_EQ(firstSelectableDay(std::nullopt, evening), QDate(2026, 3, 5));
    EXPECT_EQ(firstSelectableDay(at(2025, 1, 2), evening), QDate(2025, 1, 2));
}

TEST(MonthRule, FirstEnabledMonth) {
    const QDateTime now = at(2026, 5, 10, 9);
    struct Case {
        QDateTime date;
        int first;
    };
    // A later year starts at January, the present year at the present month. A date already past
    // keeps its own month enabled: March 2026 gives 3 although now is May.
    for (const Case& c : {Case{at(2027, 2, 1), 1}, Case{at(2026, 8, 10), 5},
                          Case{at(2026, 3, 1), 3}, Case{at(2025, 11, 1), 11}}) {
        EXPECT_EQ(firstEnabledMonth(c.date, now), c.first) << c.date.toString().toStdString();
    }
}

TEST(MonthRule, MovesKeepTheDayWithinTheMonth) {
    struct Case {
        QDateTime from;
        int month;
        QDateTime to;
    };
    // The day is cut to the last one of the new month, so 31 January becomes 29 February in 2024
    // and the 28th in 2025. The time of day is carried over.
    for (const Case& c :
         {Case{at(2024, 1, 31, 14, 5), 2, at(2024, 2, 29, 14, 5)},
          Case{at(2025, 1, 31), 2, at(2025, 2, 28)}, Case{at(2026, 3, 31), 4, at(2026, 4, 30)},
          Case{at(2026, 3, 15, 8), 11, at(2026, 11, 15, 8)}}) {
        EXPECT_EQ(moveToMonth(c.from, c.month), c.to);
    }
    EXPECT_EQ(moveToYear(at(2024, 2, 29), 2025), at(2025, 2, 28));
}

TEST(YearChoice, AnEarlierYearGoesToTheMoment) {
    const QDateTime now = at(2026, 5, 10, 9);
    // 4 July 2026 moved to 2025 lies before now, so the result is now itself, time included; moved
    // to 2030 it is kept.
    EXPECT_EQ(yearChoice(moveToYear(at(2026, 7, 4), 2025), now), now);
    EXPECT_EQ(yearChoice(moveToYear(at(2026, 7, 4), 2030), now), at(2030, 7, 4));
    const QList<int> years = selectableYears(QDate(2026, 1, 1));
    EXPECT_EQ(years.first(), 2026);
    EXPECT_EQ(years.last(), 2900);
}

TEST(Birthday, WheelsAndDates) {
    // Row 0 comes before the values on each wheel, so a row's index is the month or day number
    // itself and 0 means nothing picked.
    EXPECT_EQ(birthdayMonthRows().size(), 13);
    EXPECT_EQ(birthdayMonthRows().first(), "Month");
    EXPECT_EQ(birthdayMonthRows().at(12), "Dec");
    EXPECT_EQ(birthdayDayRows().size(), 32);
    EXPECT_EQ(birthdayDayRows().at(31), "31");
    // 18 years before the present one. 2008 is a leap year, so February 29 exists in the cases
    // below.
    EXPECT_EQ(birthdayYear(at(2026, 1, 1)), 2008);
    struct Case {
        int month;
        int day;
        std::optional<QDate> date;
    };
    // Either wheel at 0 gives no date. Neither does a day the month lacks, such as 31 April: it is
    // not cut to the month's end as moveToMonth() does.
    for (const Case& c :
         {Case{3, 0, std::nullopt}, Case{0, 15, std::nullopt}, Case{3, 15, QDate(2008, 3, 15)},
          Case{2, 29, QDate(2008, 2, 29)}, Case{2, 30, std::nullopt}, Case{4, 31, std::nullopt}}) {
        EXPECT_EQ(birthdayDate(2008, c.month, c.day), c.date) << c.month << "/" << c.day;
    }
    // February 29 is kept with the closest leap year at or before the wheels' year.
    EXPECT_EQ(birthdayDate(2009, 2, 29), QDate(2008, 2, 29));
    EXPECT_EQ(birthdayDate(2103, 2, 29), QDate(2096, 2, 29));  // 2100 is no leap year
    // The 28th exists in 2009, so the year stays that of the wheels.
    EXPECT_EQ(birthdayDate(2009, 2, 28), QDate(2009, 2, 28));
}

// The kiosk's wheels in 2027 (their year 2009 has no February 29) take the birthday.
TEST(Birthday, TheWheelsTakeFebruary29InAnyYear) {
    // Set before the wheels are built, as their year comes from this clock: 2027 - 18 = 2009.
    AppClock::setSource([] { return QDateTime(QDate(2027, 3, 1), QTime(12, 0), Qt::UTC); });
    BirthdayPickerState wheels;
    EXPECT_EQ(wheels.year(), 2009);
    wheels.monthTurned(2);
    // dayTurned() returns the date for both wheels as they stand now, so the month has to be
    // turned first.
    const QVariant picked = wheels.dayTurned(29);
    // Dropped ahead of the ASSERT, which would return early on failure and leave the clock pinned
    // for other tests.
    AppClock::setSource({});
    ASSERT_EQ(picked.typeId(), QMetaType::QDateTime);
    EXPECT_EQ(picked.toDateTime().date(), QDate(2008, 2, 29));
}

}  // namespace
