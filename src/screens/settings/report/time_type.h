#pragma once

#include <QList>
#include <QString>

// The ranges a report can cover, in the order the range picker lists them.
enum class TimeType {
    today,
    yesterday,
    thisWeek,
    thisMonth,
    lastWeek,
    last7Days,
    last30Days,
    custom
};

namespace time_type {

const QList<TimeType>& all();
// "Today", "Yesterday", "This week", "This month", "Last week", "Last 7 days",
// "Last 30 days", "Custom time".
QString label(TimeType type);
// The member at that position of all(); today for a position outside it.
TimeType at(int index);
int indexOf(TimeType type);

}  // namespace time_type
