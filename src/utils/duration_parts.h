#pragma once

#include <QString>
#include <QStringList>

// A whole-minute duration split into the parts of the day, hour and minute drop-downs,
// and the change that one part's choice makes to the duration. A choice changes the
// duration by the difference of its part, so the other parts stay as they were.
struct DurationParts {
    // Entries of the lists: days 0-29, hours 0-23, minute positions 0-11 (0, 5 .. 55).
    static constexpr int kDayEntries = 30;
    static constexpr int kHourEntries = 24;
    static constexpr int kMinuteEntries = 12;

    int days = 0;
    int hours = 0;    // the hours past whole days (0-23)
    int minutes = 0;  // the minutes past whole hours (0-59)

    // The parts of a duration; a negative one counts as 0.
    static DurationParts of(int totalMinutes);

    // The minute list's position: minutes / 5 rounded to the nearest (58 and 59 give 12).
    int minutePosition() const;

    // Selected entries, or -1 when the part lies outside its list. `daysShown` tells
    // whether a day list stands beside the hour list: without it a duration of a day or
    // more has no hour entry.
    int dayIndex() const;
    int hourIndex(bool daysShown) const;
    int minuteIndex() const;

    // The duration after choosing entry v of one list.
    static int withDays(int totalMinutes, int v);
    static int withHours(int totalMinutes, int v);
    static int withMinutePosition(int totalMinutes, int v);

    // "0 Day", "1 Day", "2 Days"; "1 Hour", "5 Hours"; position 0 "0 min", 1 "5 mins".
    static QString dayLabel(int v);
    static QString hourLabel(int v);
    static QString minuteLabel(int position);
    static const QStringList& dayLabels();
    static const QStringList& hourLabels();
    static const QStringList& minuteLabels();
};
