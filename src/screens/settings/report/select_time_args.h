#pragma once

#include <QDateTime>
#include <QMetaType>
#include <optional>

#include "screens/settings/report/time_type.h"

// A chosen report range: its type and its first and last moments (device-local), each
// possibly absent.
struct SelectTimeArgs {
    TimeType type = TimeType::today;
    std::optional<QDateTime> start;
    std::optional<QDateTime> end;

    friend bool operator==(const SelectTimeArgs&, const SelectTimeArgs&) = default;
};

Q_DECLARE_METATYPE(SelectTimeArgs)

namespace report_range {

// The range of a type at `now`, by calendar days of the device: yesterday is the
// previous day, weeks run Monday to Sunday, the last 7 and 30 days step back by days.
// The time of day is kept where the type has one (moved forward out of a
// daylight-saving gap); a month starts and ends at 00:00. `custom` gives the dates given.
SelectTimeArgs compute(TimeType type, const QDateTime& now, const QDateTime& customStart,
                       const QDateTime& customEnd);

// The day's date at that time of day, device-local; a time that the clocks skip moves
// forward to the first moment that exists.
QDateTime atLocalTime(const QDate& day, const QTime& time);

}  // namespace report_range
