/*
 * Keeps the list of range types and the conversions between a type, its label and its position.
 * The order of all() is what gives an index its meaning: at() and indexOf() both go through it, so
 * they stay each other's inverse when the list is reordered.
 */
#include "screens/settings/report/time_type.h"

const QList<TimeType>& time_type::all() {
    static const QList<TimeType> types = {
        TimeType::today,    TimeType::yesterday, TimeType::thisWeek,   TimeType::thisMonth,
        TimeType::lastWeek, TimeType::last7Days, TimeType::last30Days, TimeType::custom};
    return types;
}

QString time_type::label(TimeType type) {
    switch (type) {
        case TimeType::today:
            return QStringLiteral("Today");
        case TimeType::yesterday:
            return QStringLiteral("Yesterday");
        case TimeType::thisWeek:
            return QStringLiteral("This week");
        case TimeType::thisMonth:
            return QStringLiteral("This month");
        case TimeType::lastWeek:
            return QStringLiteral("Last week");
        case TimeType::last7Days:
            return QStringLiteral("Last 7 days");
        case TimeType::last30Days:
            return QStringLiteral("Last 30 days");
        case TimeType::custom:
            return QStringLiteral("Custom time");
    }
    // Reached only by a value that is no enumerator.
    return {};
}

TimeType time_type::at(int index) {
    // With eight types, -1 and 8 both fall back to today.
    return index >= 0 && index < all().size() ? all().at(index) : TimeType::today;
}

int time_type::indexOf(TimeType type) {
    // A type left out of all() would give -1, so a new enumerator has to be added there too.
    return static_cast<int>(all().indexOf(type));
}
