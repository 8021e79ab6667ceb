#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "models/working_hour/working_hours_model.h"

// The rules behind the date and time pickers, free of any view so that they can be
// checked directly. Times are counted in whole minutes of the day, so that a step of a
// quarter or half hour lands exactly on the end of the list.
namespace picker_rules {

// One time of the time list: minutes since midnight (1440 is midnight at the day's end).
struct TimeEntry {
    int minutes = 0;
    QString text;

    // The picked time as the host receives it; 1440 gives hour 24, minute 0.
    int hour() const { return minutes / 60; }
    int minute() const { return minutes % 60; }
    // The entry in hours with a fraction (9.25 for 09:15).
    double value() const { return minutes / 60.0; }
};

// Minutes of the day as "hh:mm AM" in English; 1440 reads 12:00 AM (the next day).
QString durationToString(int minutes);

// The first and last listed minute for a day with these booking hours: a missing start
// hour starts at 01:00, a missing end hour ends at midnight; missing minutes count as 0.
struct TimeBounds {
    int start = 60;
    int end = 1440;
};
TimeBounds timeBounds(const std::optional<WorkingHoursModel>& hours);

// The list from the bounds in steps of `stepHours`, the end included when a step lands
// on it. A step of less than a minute lists nothing.
QList<TimeEntry> timeEntries(const TimeBounds& bounds, double stepHours);
// The same bounded by the shop's booking hours of the date's weekday (none: 01:00-24:00).
QList<TimeEntry> timeEntriesFor(const std::optional<QDateTime>& date, double stepHours);

// The index of the entry equal to `selected` (hours with a fraction), or -1.
int selectedIndex(const QList<TimeEntry>& entries, std::optional<double> selected);

// The date button's text without a formatter of the host: "Select Day" or "MMM, dd yyyy".
QString dateButtonText(const std::optional<QDateTime>& date);

// The last day any date picker offers.
QDate lastSelectableDay();
// The first selectable day: the given one's date, else the device's today.
QDate firstSelectableDay(const std::optional<QDateTime>& firstDay, const QDateTime& now);

// The twelve "MMM" month names, Jan to Dec.
const QStringList& monthNames();

// The first month (1-12) that the month grid lets the user tap: every month of a later
// year, else the month of the earlier of now and the date.
int firstEnabledMonth(const QDateTime& date, const QDateTime& now);

// The date moved to the month, day and time of day kept; a day the month lacks becomes
// the month's last day (never rolled into the next month).
QDateTime moveToMonth(const QDateTime& date, int month);
// The same for a year (29 February in a common year becomes the 28th).
QDateTime moveToYear(const QDateTime& date, int year);

// Where the calendar goes after "Select Year" closed with a date: the present moment
// when that date lies before it, else that date.
QDateTime yearChoice(const QDateTime& picked, const QDateTime& now);

// The years "Select Year" offers: from the first selectable day's year to 2900.
QList<int> selectableYears(const QDate& firstDay);

// The birthday wheels: row 0 is the prompt, then Jan..Dec or 1..31.
QStringList birthdayMonthRows();
QStringList birthdayDayRows();
// The birthday's year: 18 years before the current one.
int birthdayYear(const QDateTime& now);
// The birthday for the chosen month and day (0 each: not chosen), in the given year or,
// for February 29, the closest leap year at or before it; none while one is
// not chosen or when that month has no such day.
std::optional<QDate> birthdayDate(int year, int month, int day);

}  // namespace picker_rules
