/*
 * Splits a total of minutes by integer division and changes one part by adding the difference
 * between the chosen and the current value to the total. The label lists take their lengths from
 * the entry counts that also bound the day and minute indexes.
 */
#include "utils/duration_parts.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMinutesPerDay = 1440;
constexpr int kMinutesPerHour = 60;

QStringList labels(int count, QString (*label)(int)) {
    QStringList out;
    out.reserve(count);
    for (int v = 0; v < count; ++v) {
        out.append(label(v));
    }
    return out;
}

}  // namespace

DurationParts DurationParts::of(int totalMinutes) {
    const int d = std::max(totalMinutes, 0);
    DurationParts parts;
    // 1505 minutes give 1 day, 25 - 24 = 1 hour and 1505 - 1500 = 5 minutes.
    parts.days = d / kMinutesPerDay;
    parts.hours = d / kMinutesPerHour - parts.days * 24;
    parts.minutes = d - (d / kMinutesPerHour) * kMinutesPerHour;
    return parts;
}

int DurationParts::minutePosition() const {
    // Dividing by 5.0 keeps the fraction for the rounding: 57 gives 11.4 and so 11, 58 gives 11.6
    // and so 12.
    return static_cast<int>(std::lround(minutes / 5.0));
}

int DurationParts::dayIndex() const {
    return days < kDayEntries ? days : -1;
}

int DurationParts::hourIndex(bool daysShown) const {
    return daysShown || days == 0 ? hours : -1;
}

int DurationParts::minuteIndex() const {
    const int position = minutePosition();
    // Position 12 would mean 60 minutes, which the list lacks, so nothing is selected.
    return position < kMinuteEntries ? position : -1;
}

int DurationParts::withDays(int totalMinutes, int v) {
    // Choosing 3 days for 1505 minutes adds 2 * 1440 and gives 4385, still 1 hour and 5 minutes
    // past the days.
    return totalMinutes + (v - of(totalMinutes).days) * kMinutesPerDay;
}

int DurationParts::withHours(int totalMinutes, int v) {
    return totalMinutes + (v - of(totalMinutes).hours) * kMinutesPerHour;
}

int DurationParts::withMinutePosition(int totalMinutes, int v) {
    // Subtracts the exact minutes, not the rounded position, so the result lands on a multiple of
    // five: 63 with entry 2 gives 63 - 3 + 10 = 70.
    return totalMinutes - of(totalMinutes).minutes + 5 * v;
}

QString DurationParts::dayLabel(int v) {
    return QString::number(v) + (v <= 1 ? QStringLiteral(" Day") : QStringLiteral(" Days"));
}

QString DurationParts::hourLabel(int v) {
    return QString::number(v) + (v <= 1 ? QStringLiteral(" Hour") : QStringLiteral(" Hours"));
}

QString DurationParts::minuteLabel(int position) {
    const int m = position * 5;
    return QString::number(m) + (m == 0 ? QStringLiteral(" min") : QStringLiteral(" mins"));
}

const QStringList& DurationParts::dayLabels() {
    static const QStringList list = labels(kDayEntries, &DurationParts::dayLabel);
    return list;
}

const QStringList& DurationParts::hourLabels() {
    static const QStringList list = labels(kHourEntries, &DurationParts::hourLabel);
    return list;
}

const QStringList& DurationParts::minuteLabels() {
    static const QStringList list = labels(kMinuteEntries, &DurationParts::minuteLabel);
    return list;
}
