/*
 * Turns a range type and a moment into the first and last moments of a report range. compute()
 * brings the moment to device time, then daysFrom and weekOf step it by calendar days, and
 * atLocalTime builds each stepped moment so that a daylight-saving change does not shift the time
 * of day. Custom dates pass through unchanged.
 */
#include "screens/settings/report/select_time_args.h"

namespace {

QDateTime daysFrom(const QDateTime& moment, int days) {
    return report_range::atLocalTime(moment.date().addDays(days), moment.time());
}

// Monday and Sunday of the moment's week at its time of day.
std::pair<QDateTime, QDateTime> weekOf(const QDateTime& moment) {
    // dayOfWeek() runs from 1 (Monday) to 7 (Sunday): a Wednesday steps back 2 days and a Sunday
    // steps back 6.
    const QDateTime monday = daysFrom(moment, -(moment.date().dayOfWeek() - 1));
    return {monday, daysFrom(monday, 6)};
}

}  // namespace

QDateTime report_range::atLocalTime(const QDate& day, const QTime& time) {
    QDateTime moment(day, time, Qt::LocalTime);
    // A skipped time can come out invalid or shifted. A shift forward is accepted here, a shift
    // back goes on to the probing below.
    if (moment.isValid() && moment.date() == day && moment.time() >= time) {
        return moment;
    }
    // In a gap: the first valid minute after the asked time.
    const QDateTime midnight(day, QTime(0, 0), Qt::LocalTime);
    // With 02:00 to 03:00 skipped, 02:30 is probed as 02:31, 02:32 and so on; 03:00 is the first
    // probe that keeps its own time.
    for (int minutes = 1; minutes <= 24 * 60; ++minutes) {
        const QDateTime probe(day, time.addSecs(minutes * 60), Qt::LocalTime);
        if (probe.isValid() && probe.time() == time.addSecs(minutes * 60)) {
            return probe;
        }
    }
    return midnight;
}

SelectTimeArgs report_range::compute(TimeType type, const QDateTime& now,
                                     const QDateTime& customStart, const QDateTime& customEnd) {
    const QDateTime local = now.toLocalTime();
    switch (type) {
        case TimeType::today:
            return {type, local, local};
        case TimeType::yesterday: {
            const QDateTime day = daysFrom(local, -1);
            return {type, day, day};
        }
        case TimeType::thisWeek: {
            const auto [monday, sunday] = weekOf(local);
            return {type, monday, sunday};
        }
        case TimeType::thisMonth: {
            // In April the end is the 1st plus 29 days, the 30th.
            const QDate first(local.date().year(), local.date().month(), 1);
            return {type, atLocalTime(first, QTime(0, 0)),
                    atLocalTime(first.addDays(first.daysInMonth() - 1), QTime(0, 0))};
        }
        case TimeType::lastWeek: {
            const auto [monday, sunday] = weekOf(daysFrom(local, -7));
            return {type, monday, sunday};
        }
        case TimeType::last7Days:
            // On the 10th this starts on the 3rd, at the same time of day.
            return {type, daysFrom(local, -7), local};
        case TimeType::last30Days:
            return {type, daysFrom(local, -30), local};
        case TimeType::custom:
            return {type, customStart, customEnd};
    }
    return {type, local, local};
}
