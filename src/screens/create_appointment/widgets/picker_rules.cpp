/*
 * Calculates time lists, month and year moves, selectable limits and birthday dates for the
 * pickers. Booking hours become bounds in minutes, bounds become entries, and selectedIndex()
 * searches those entries. Rules that depend on the present moment take it as an argument, while
 * timeEntriesFor() reads the shop's hours from shared data.
 */
#include "screens/create_appointment/widgets/picker_rules.h"

#include <QLocale>
#include <QTime>
#include <algorithm>
#include <cmath>

#include "constants/data_constants.h"
#include "utils/date_pattern.h"

namespace picker_rules {

namespace {

constexpr int kMinutesPerDay = 1440;

QStringList makeMonthNames() {
    QStringList names;
    for (int month = 1; month <= 12; ++month) {
        names.append(formatDatePattern(QDateTime(QDate(2025, month, 1), QTime(0, 0)),
                                       QStringLiteral("MMM")));
    }
    return names;
}

// Needs a month from 1 to 12, as the month's length is read from its first day. Day 31 in February
// 2026 becomes 28, where using 31 directly would give an invalid date.
QDate clampedDate(int year, int month, int day) {
    const QDate first(year, month, 1);
    return QDate(year, month, std::min(day, first.daysInMonth()));
}

}  // namespace

QString durationToString(int minutes) {
    const QDateTime base(QDate(2026, 1, 1), QTime(0, 0));
    return formatDatePattern(base.addSecs(qint64(minutes) * 60), QStringLiteral("hh:mm a"));
}

TimeBounds timeBounds(const std::optional<WorkingHoursModel>& hours) {
    TimeBounds bounds;
    if (!hours) {
        return bounds;
    }
    // Start and end fall back separately, and minutes without their hour are ignored. A start of
    // 9:30 gives 9 * 60 + 30 = 570.
    if (hours->startHour) {
        bounds.start = *hours->startHour * 60 + hours->startMinute.value_or(0);
    }
    if (hours->endHour) {
        bounds.end = *hours->endHour * 60 + hours->endMinute.value_or(0);
    }
    return bounds;
}

QList<TimeEntry> timeEntries(const TimeBounds& bounds, double stepHours) {
    QList<TimeEntry> entries;
    // Rounds to whole minutes, so 0.25 hours gives 15. A step of 0 or less has to stop here, as
    // the loop below would not advance towards the end.
    const int step = static_cast<int>(std::lround(stepHours * 60));
    if (step <= 0) {
        return entries;
    }
    for (int minutes = bounds.start; minutes <= bounds.end; minutes += step) {
        entries.append(TimeEntry{minutes, durationToString(minutes)});
    }
    return entries;
}

QList<TimeEntry> timeEntriesFor(const std::optional<QDateTime>& date, double stepHours) {
    std::optional<WorkingHoursModel> hours;
    if (date && date->isValid()) {
        hours = DataConstants::shopMetdata.getWorkingHour(date->date().dayOfWeek());
    }
    return timeEntries(timeBounds(hours), stepHours);
}

int selectedIndex(const QList<TimeEntry>& entries, std::optional<double> selected) {
    if (!selected) {
        return -1;
    }
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // Entries can be endless fractions, such as 9.333 for 09:20, so equality needs a
        // tolerance. It is far smaller than the minute that at least separates two entries.
        if (std::abs(entries[i].value() - *selected) < 1e-9) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

QString dateButtonText(const std::optional<QDateTime>& date) {
    if (!date || !date->isValid()) {
        return QStringLiteral("Select Day");
    }
    return formatDatePattern(*date, QStringLiteral("MMM, dd yyyy"));
}

QDate lastSelectableDay() {
    return QDate(2900, 12, 31);
}

QDate firstSelectableDay(const std::optional<QDateTime>& firstDay, const QDateTime& now) {
    if (firstDay && firstDay->isValid()) {
        return firstDay->date();
    }
    return now.date();
}

const QStringList& monthNames() {
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const QStringList names = makeMonthNames();
    return names;
}

int firstEnabledMonth(const QDateTime& date, const QDateTime& now) {
    if (date.date().year() > now.date().year()) {
        return 1;
    }
    // With now in June 2026, a date in March 2026 gives 3 and one in September 2026 gives 6, so
    // the date's own month stays enabled.
    return std::min(now, date).date().month();
}

QDateTime moveToMonth(const QDateTime& date, int month) {
    QDateTime moved = date;
    moved.setDate(clampedDate(date.date().year(), month, date.date().day()));
    return moved;
}

QDateTime moveToYear(const QDateTime& date, int year) {
    QDateTime moved = date;
    moved.setDate(clampedDate(year, date.date().month(), date.date().day()));
    return moved;
}

QDateTime yearChoice(const QDateTime& picked, const QDateTime& now) {
    return picked < now ? now : picked;
}

QList<int> selectableYears(const QDate& firstDay) {
    QList<int> years;
    for (int year = firstDay.year(); year <= lastSelectableDay().year(); ++year) {
        years.append(year);
    }
    return years;
}

QStringList birthdayMonthRows() {
    return QStringList{QStringLiteral("Month")} + monthNames();
}

QStringList birthdayDayRows() {
    QStringList rows{QStringLiteral("Day")};
    for (int day = 1; day <= 31; ++day) {
        rows.append(QString::number(day));
    }
    return rows;
}

int birthdayYear(const QDateTime& now) {
    return now.date().year() - 18;
}

std::optional<QDate> birthdayDate(int year, int month, int day) {
    if (month <= 0 || day <= 0) {
        return std::nullopt;
    }
    // February 29 is kept with the closest leap year at or before the wheels' year.
    if (month == 2 && day == 29) {
        // For 2007 this steps through 2006 and 2005 to 2004, so the returned date can have a lower
        // year than the one passed in.
        while (!QDate::isLeapYear(year)) {
            --year;
        }
    }
    const QDate date(year, month, day);
    // Catches days that the month lacks, such as 31 April or 30 February, which can be chosen
    // because the day rows run to 31 for every month.
    if (!date.isValid()) {
        return std::nullopt;
    }
    return date;
}

}  // namespace picker_rules
