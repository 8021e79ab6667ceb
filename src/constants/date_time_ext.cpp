/*
 * Formats date-times through formatDatePattern() and does day and month arithmetic on calendar
 * dates. Results of that arithmetic are rebuilt as device-local midnights by localMidnight(),
 * whatever zone the input had. The methods that depend on the present take it from AppClock.
 */
#include "constants/date_time_ext.h"

#include <cmath>

#include "utils/app_clock.h"
#include "utils/date_pattern.h"

namespace {

QString formatOrEmpty(const std::optional<QDateTime>& date, const QString& pattern) {
    return date ? formatDatePattern(*date, pattern) : QString();
}

// Only the calendar day survives: 23:00 on 5 January in a shop's zone becomes 00:00 on 5 January
// device time, with no conversion between the zones.
QDateTime localMidnight(const QDate& day) {
    return QDateTime(day, QTime(0, 0), Qt::LocalTime);
}

}  // namespace

QString DateTimeExt::toHHmmA(const QDateTime& date) {
    return formatDatePattern(date, QStringLiteral("hh:mm a"));
}

QString DateTimeExt::toMMDDYYYYY(const std::optional<QDateTime>& date) {
    return formatOrEmpty(date, QStringLiteral("MMM dd yyyy"));
}

QString DateTimeExt::toMMMddyyyyAtTime(const QDateTime& date) {
    return formatDatePattern(date, QStringLiteral("MMM dd yyyy 'at' hh:mm a"));
}

QString DateTimeExt::toDateHHmmA(const QDateTime& date) {
    return formatDatePattern(date, QStringLiteral("dd/MM/yyyy, hh:mm a"));
}

QString DateTimeExt::toMMYY(const std::optional<QDateTime>& date) {
    return formatOrEmpty(date, QStringLiteral("MM/yy"));
}

QString DateTimeExt::toYYYYMMdd(const QDateTime& date) {
    return formatDatePattern(date, QStringLiteral("yyyy-MM-dd"));
}

QList<QMap<QString, QDateTime>> DateTimeExt::splitByMonth(const QDateTime& start,
                                                          const QDateTime& end) {
    QList<QMap<QString, QDateTime>> chunks;
    QDateTime cursor = start;
    // An invalid start gives an empty list. From 15 January 10:00 to 10 March 09:00 of a common
    // year, the chunks end at 31 January 00:00, 28 February 00:00 and 10 March 09:00.
    while (cursor.isValid() && cursor <= end) {
        const QDate month = cursor.date();
        const QDateTime monthEnd =
            localMidnight(QDate(month.year(), month.month(), month.daysInMonth()));
        const QDateTime chunkEnd = monthEnd < end ? monthEnd : end;
        chunks.append({{QStringLiteral("start"), cursor}, {QStringLiteral("end"), chunkEnd}});
        const QDate endDay = chunkEnd.date();
        // Going to day 1 before adding the month matters: addMonths(1) on 31 January clamps to the
        // end of February and would skip most of it.
        cursor = localMidnight(QDate(endDay.year(), endDay.month(), 1).addMonths(1));
    }
    return chunks;
}

bool DateTimeExt::isSameDate(const QDateTime& date, const QDateTime& other) {
    return date.date() == other.date();
}

std::optional<QDateTime> DateTimeExt::toDateOnly(const std::optional<QDateTime>& date) {
    if (!date) {
        return std::nullopt;
    }
    return localMidnight(date->date());
}

QDateTime DateTimeExt::valueOrNow(const std::optional<QDateTime>& date) {
    return date ? *date : AppClock::now();
}

QString DateTimeExt::timeAgoV2(const QDateTime& date) {
    constexpr double msPerDay = 86'400'000.0;
    const double elapsedDays = static_cast<double>(date.msecsTo(AppClock::now())) / msPerDay;
    // Truncation is toward zero, so anything under a day, and a date less than a day ahead, gives
    // 0 and falls through to the time.
    const double days = std::trunc(elapsedDays);
    const double weeks = std::trunc(elapsedDays / 7.0);
    // 13.9 days are 1.98 weeks, truncated to 1; only 14 days give 2 and the full date.
    if (weeks > 1) {
        return formatDatePattern(date, QStringLiteral("MM/dd/yy"));
    }
    // Elapsed 24-hour spans count, not midnights: 30 hours are 1.25 days and match, 9 hours across
    // midnight do not.
    if (days == 1) {
        return QStringLiteral("Yesterday");
    }
    if (days > 1) {
        return formatDatePattern(date, QStringLiteral("EEEE"));
    }
    return formatDatePattern(date, QStringLiteral("HH:mm"));
}
