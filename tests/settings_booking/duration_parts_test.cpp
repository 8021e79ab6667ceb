#include <gtest/gtest.h>

#include "utils/duration_parts.h"

namespace {

TEST(DurationParts, SplitsADurationIntoItsListEntries) {
    struct Case {
        int minutes;
        int day, hourWithDays, hourAlone, minute;
        const char* labels;  // the selected entries' labels, days hours minutes
    };
    const Case cases[] = {
        {1595, 1, 2, -1, 7, "1 Day|2 Hours|35 mins"},
        {90, 0, 1, 1, 6, "0 Day|1 Hour|30 mins"},
        {0, 0, 0, 0, 0, "0 Day|0 Hour|0 min"},
        {7, 0, 0, 0, 1, "0 Day|0 Hour|5 mins"},  // off the 5-minute grid: nearest
        {8, 0, 0, 0, 2, "0 Day|0 Hour|10 mins"},
        {2 * 1440, 2, 0, -1, 0, "2 Days|0 Hour|0 min"},
        {30 * 1440, -1, 0, -1, 0, ""},                 // past the day list
        {25 * 60, 1, 1, -1, 0, "1 Day|1 Hour|0 min"},  // hours alone: no selection
        {58, 0, 0, 0, -1, ""},                         // rounds to 60: no minute entry
        {59, 0, 0, 0, -1, ""},
        {-5, 0, 0, 0, 0, "0 Day|0 Hour|0 min"},
    };
    for (const Case& c : cases) {
        const DurationParts parts = DurationParts::of(c.minutes);
        EXPECT_EQ(parts.dayIndex(), c.day) << c.minutes;
        EXPECT_EQ(parts.hourIndex(true), c.hourWithDays) << c.minutes;
        EXPECT_EQ(parts.hourIndex(false), c.hourAlone) << c.minutes;
        EXPECT_EQ(parts.minuteIndex(), c.minute) << c.minutes;
        if (c.day >= 0 && c.minute >= 0) {
            const QString shown = DurationParts::dayLabels()[c.day] + "|" +
                                  DurationParts::hourLabels()[c.hourWithDays] + "|" +
                                  DurationParts::minuteLabels()[c.minute];
            EXPECT_EQ(shown, QString::fromLatin1(c.labels)) << c.minutes;
        }
    }
}

TEST(DurationParts, AChoiceChangesOnlyItsOwnPart) {
    // 1 day 2 hours 35 minutes; 0 Day gives 155, then 10 mins gives 130.
    int d = DurationParts::withDays(1595, 0);
    EXPECT_EQ(d, 155);
    d = DurationParts::withMinutePosition(d, 2);
    EXPECT_EQ(d, 130);
    // A minute part off the grid is replaced whole.
    EXPECT_EQ(DurationParts::withMinutePosition(7, 3), 15);
    EXPECT_EQ(DurationParts::withMinutePosition(59, 0), 0);
    // Out-of-list parts stay until a choice replaces their own part.
    EXPECT_EQ(DurationParts::withHours(25 * 60 + 10, 3), 27 * 60 + 10);
    EXPECT_EQ(DurationParts::withDays(31 * 1440 + 5, 2), 2 * 1440 + 5);
}

TEST(DurationParts, ListsAndLabels) {
    EXPECT_EQ(DurationParts::dayLabels().size(), 30);
    EXPECT_EQ(DurationParts::hourLabels().size(), 24);
    EXPECT_EQ(DurationParts::minuteLabels().size(), 12);
    EXPECT_EQ(DurationParts::dayLabels().first(), "0 Day");
    EXPECT_EQ(DurationParts::dayLabels().last(), "29 Days");
    EXPECT_EQ(DurationParts::hourLabels()[1], "1 Hour");
    EXPECT_EQ(DurationParts::hourLabels()[5], "5 Hours");
    EXPECT_EQ(DurationParts::minuteLabels().last(), "55 mins");
}

}  // namespace
