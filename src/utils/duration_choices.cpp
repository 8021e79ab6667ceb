/*
 * Hands each QML call on to DurationParts and keeps no duration itself. Index calls split the
 * given total afresh, and the calls that change a part return a new total, which the caller has to
 * store.
 */
#include "utils/duration_choices.h"

#include "utils/duration_parts.h"

QStringList DurationChoices::dayLabels() const {
    return DurationParts::dayLabels();
}

QStringList DurationChoices::hourLabels() const {
    return DurationParts::hourLabels();
}

QStringList DurationChoices::minuteLabels() const {
    return DurationParts::minuteLabels();
}

int DurationChoices::dayIndex(int totalMinutes) const {
    return DurationParts::of(totalMinutes).dayIndex();
}

int DurationChoices::hourIndex(int totalMinutes, bool daysShown) const {
    // 1500 minutes is one day and one hour: entry 1 beside a day list, -1 without one.
    return DurationParts::of(totalMinutes).hourIndex(daysShown);
}

int DurationChoices::minuteIndex(int totalMinutes) const {
    return DurationParts::of(totalMinutes).minuteIndex();
}

int DurationChoices::withDays(int totalMinutes, int v) const {
    return DurationParts::withDays(totalMinutes, v);
}

int DurationChoices::withHours(int totalMinutes, int v) const {
    return DurationParts::withHours(totalMinutes, v);
}

int DurationChoices::withMinutePosition(int totalMinutes, int v) const {
    return DurationParts::withMinutePosition(totalMinutes, v);
}
