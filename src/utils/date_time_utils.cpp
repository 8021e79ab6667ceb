/*
 * Converts dates between the shop's zone, UTC and device-local time, and does the calendar
 * arithmetic built on them. The shop conversions depend on _shopTZLocation, which turns the
 * current shop zone name into a zone. Where a calendar day and time must become an instant in the
 * shop, the path goes through shopWallTime, which settles clock changes, and the day bounds and
 * the grid conversion build on it. The month helpers work with device-local midnights instead, so
 * their results must not be mixed with shop times by their fields alone.
 */
#include "utils/date_time_utils.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "constants/data_constants.h"
#include "core/logging/app_logger.h"
#include "utils/app_clock.h"
#include "utils/date_pattern.h"
#include "utils/iso_date_parser.h"
#include "utils/iso_instant.h"

namespace {

// Zone names as the database spells them ("US/Eastern", "America/Argentina/Buenos_Aires",
// "Etc/GMT+5"). Anything else (a path, "..") never reaches the zone look-up.
bool looksLikeZoneName(const QString& name) {
    // \A and \z bind the pattern to the whole text; a "$" at the end would also let a trailing
    // line break through. Each part between slashes needs at least one character, so a leading,
    // doubled or trailing slash fails.
    static const QRegularExpression pattern(
        QStringLiteral("\\A[A-Za-z0-9_+\\-]+(?:/[A-Za-z0-9_+\\-]+)*\\z"));
    return name.size() <= 64 && pattern.match(name).hasMatch();
}

QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString utcWireText(const QDateTime& utc) {
    // The 'Z' in the pattern is a quoted letter and converts nothing, so the value has to be
    // turned into UTC before it is formatted.
    return formatDatePattern(utc.toUTC(), QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.SSS'Z'"));
}

QDateTime localMidnight(const QDate& day) {
    return QDateTime(day, QTime(0, 0), Qt::LocalTime);
}

}  // namespace

QTimeZone DateTimeUtils::_shopTZLocation() {
    // Resolving a zone name reads the zone database: the zone of the last name asked for is
    // kept (per thread, so no lock is needed) and resolved again when
    // the shop's zone name changes.
    struct Resolved {
        QString name;
        QTimeZone zone = QTimeZone::utc();
    };
    thread_local Resolved last;
    const QString& name = shopTimezoneName;
    // A fresh cache holds an empty name with UTC, so an empty shop name is answered here without a
    // look-up.
    if (name == last.name) {
        return last.zone;
    }
    QTimeZone zone = QTimeZone::utc();
    if (!name.isEmpty() && looksLikeZoneName(name)) {
        const QTimeZone named(name.toUtf8());
        zone = named.isValid() ? named : QTimeZone::utc();
    }
    // A refused or unknown name is stored as well, with UTC, so it costs one attempt and not one
    // per call.
    last = Resolved{name, zone};
    return zone;
}

QString DateTimeUtils::_getTimezoneText(int offsetSeconds, const QString& prefix) {
    // The sign comes from the offset and the digits from its magnitude, since dividing a negative
    // number would put a minus into both parts: -12600 gives 3 and 30, written "-03:30". Leftover
    // seconds are dropped.
    const int magnitude = std::abs(offsetSeconds);
    return prefix + (offsetSeconds < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           twoDigits(magnitude / 3600) + QLatin1Char(':') + twoDigits(magnitude % 3600 / 60);
}

QDateTime DateTimeUtils::convertToShopTz(const QDateTime& date) {
    return date.toTimeZone(_shopTZLocation());
}

QDateTime DateTimeUtils::strToDateWithTz(const QString& text) {
    // The service's own form is read straight into an instant; other forms take the
    // general reader.
    if (const std::optional<qint64> ms = parseIsoInstantMs(text)) {
        return QDateTime::fromMSecsSinceEpoch(*ms, _shopTZLocation());
    }
    const std::optional<QDateTime> parsed = parseIsoDateTime(text);
    if (!parsed) {
        logWarn(QStringLiteral("strToDateWithTz invalid date string"),
                {{QStringLiteral("input.length"), static_cast<int>(text.size())}});
        return QDateTime(QDate(1970, 1, 1), QTime(0, 0), _shopTZLocation());
    }
    return convertToShopTz(*parsed);
}

QDateTime DateTimeUtils::toDateWithStrTz(const QString& text) {
    return dateWithTzDateTime(convertToShopTz(parseIsoDateTimeOrThrow(text)));
}

QDateTime DateTimeUtils::dateWithTzDateTime(const QDateTime& date) {
    const QTime time = date.time();
    if (date.isValid() && date.timeSpec() == Qt::TimeZone && date.timeZone() == _shopTZLocation()) {
        // Subtracting from the instant avoids going through the wall-clock fields, which could not
        // tell the second 01:30 of a repeated hour from the first.
        return date.addMSecs(-(qint64(time.second()) * 1000 + time.msec()));
    }
    return shopWallTime(date.date(), QTime(time.hour(), time.minute()));
}

QDateTime DateTimeUtils::shopWallTime(const QDate& day, const QTime& time,
                                      const std::optional<QDateTime>& keep) {
    const QTimeZone zone = _shopTZLocation();
    if (!day.isValid() || !time.isValid()) {
        return {};
    }
    // The wall time read as if it were UTC; each offset the zone uses around it gives a
    // candidate instant, which counts when the zone really shows that wall time there.
    const qint64 wallMs = QDateTime(day, time, Qt::UTC).toMSecsSinceEpoch();
    // Zone offsets lie between about -12 and +14 hours, so 18 hours either side of the UTC reading
    // encloses the true instant, and the two samples see the offsets before and after a nearby
    // change.
    constexpr qint64 aroundMs = 18LL * 3600 * 1000;
    const auto offsetAt = [&zone](qint64 ms) {
        return zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC));
    };
    const int before = offsetAt(wallMs - aroundMs);
    const int after = offsetAt(wallMs + aroundMs);
    QList<qint64> instants;
    for (const int offset : {before, after}) {
        const qint64 ms = wallMs - qint64(offset) * 1000;
        // For a clock going from -4 to -5 hours, 01:30 gives 05:30 and 06:30 UTC, and both hold.
        // On an ordinary day both offsets are equal, and the duplicate is left out.
        if (offsetAt(ms) == offset && !instants.contains(ms)) {
            instants.append(ms);
        }
    }
    // For a clock going from -5 to -4 hours, 02:30 gives 07:30 and 06:30 UTC, where the offsets
    // are -4 and -5: neither matches, so the list is empty. The old offset then gives 07:30 UTC,
    // shown as 03:30.
    if (instants.isEmpty()) {
        // Skipped: read with the offset before the gap, which lands past it by the gap.
        return QDateTime::fromMSecsSinceEpoch(wallMs - qint64(before) * 1000, zone);
    }
    if (keep && keep->isValid()) {
        const QDateTime kept = keep->toTimeZone(zone);
        // Only hour and minute are compared, so a kept value brings its own seconds along.
        if (kept.date() == day && kept.time().hour() == time.hour() &&
            kept.time().minute() == time.minute()) {
            return kept;
        }
    }
    // The earlier instant is wanted whichever offset produced it, so the result does not rest on
    // the order of the samples.
    std::sort(instants.begin(), instants.end());
    return QDateTime::fromMSecsSinceEpoch(instants.first(), zone);
}

QDateTime DateTimeUtils::asWallClock(const QDateTime& date) {
    if (!date.isValid()) {
        return date;
    }
    const QDateTime local(date.date(), date.time(), Qt::LocalTime);
    // A skipped local time may come back invalid or moved to another hour; comparing the fields
    // catches both.
    if (local.isValid() && local.date() == date.date() && local.time() == date.time()) {
        return local;
    }
    return QDateTime(date.date(), QTime(12, 0), Qt::LocalTime);
}

QDateTime DateTimeUtils::shopNow() {
    return convertToShopTz(AppClock::now());
}

QDate DateTimeUtils::shopToday() {
    return shopNow().date();
}

QDateTime DateTimeUtils::startOfDayAsUtc(const QDateTime& date) {
    return shopWallTime(date.date(), QTime(0, 0)).toUTC();
}

QDateTime DateTimeUtils::endOfDayAsUtc(const QDateTime& date) {
    // Counting back from the next midnight, and not 24 hours on from this one, gives the right end
    // for days of 23 or 25 hours.
    return shopWallTime(date.date().addDays(1), QTime(0, 0)).addMSecs(-1).toUTC();
}

QString DateTimeUtils::getBeginInDay(const QDateTime& date) {
    return utcWireText(shopWallTime(date.date(), QTime(0, 0)));
}

QString DateTimeUtils::getTheEndInDay(const QDateTime& date) {
    return utcWireText(shopWallTime(date.date().addDays(1), QTime(0, 0)).addSecs(-1));
}

QString DateTimeUtils::localTimeZone() {
    return _getTimezoneText(AppClock::now().offsetFromUtc(), QString());
}

QString DateTimeUtils::dateTimeZoneText(const QDateTime& date) {
    return _getTimezoneText(date.offsetFromUtc(),
                            formatDatePattern(date, QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
}

int DateTimeUtils::convertTimeToMinuteIndexV2(const QDateTime& date) {
    const QTime time = date.time();
    // Rounds to the nearest quarter: 09:38 gives 16 + 3 = 19, and 09:53 gives 16 + 4 = 20, the
    // same row as 10:00. Times before 05:00 give negative rows.
    return (time.hour() - 5) * 4 + static_cast<int>(std::round(time.minute() / 15.0));
}

double DateTimeUtils::convertTimeToPositionV2(const QDateTime& date) {
    const QTime time = date.time();
    // Minutes are not rounded here, and the -1 shifts the result up by one row: 09:30 gives 400 +
    // 25 = 425, and 05:00 gives -25.
    return (time.hour() - 5) * 100.0 + (time.minute() / 15.0 - 1.0) * 25.0;
}

QDateTime DateTimeUtils::convertPositionToTime(int hourIndex, int quarterIndex,
                                               const QDateTime& day) {
    constexpr int minutesPerDay = 24 * 60;
    // Hour index 23 with quarter 2 is 1470 minutes: one day on, at 00:30. A total of -15 gives day
    // -1 and minute 1425, which is 23:45.
    const int total = (hourIndex + 1) * 60 + quarterIndex * 15;
    // Floor division, so that a slot before midnight lands on the previous day.
    const int days =
        total >= 0 ? total / minutesPerDay : -((-total + minutesPerDay - 1) / minutesPerDay);
    const int minuteOfDay = total - days * minutesPerDay;
    return shopWallTime(day.date().addDays(days), QTime(minuteOfDay / 60, minuteOfDay % 60));
}

std::pair<QDateTime, QDateTime> DateTimeUtils::getStartAndEndOfWeek(const QDateTime& date) {
    // Calendar days, not 24-hour steps: the time of day survives a daylight-saving change.
    const QDateTime start = date.addDays(-(date.date().dayOfWeek() - 1));
    return {start, start.addDays(6)};
}

QDateTime DateTimeUtils::getLastDayOfMonth(const QDateTime& date) {
    const QDate day = date.date();
    return QDateTime(QDate(day.year(), day.month(), day.daysInMonth()), QTime(0, 0), Qt::LocalTime);
}

QList<QMap<QString, QDateTime>> DateTimeUtils::splitByMonth(const QDateTime& start,
                                                            const QDateTime& end) {
    QList<QMap<QString, QDateTime>> chunks;
    QDateTime cursor = start;
    while (cursor.isValid() && cursor <= end) {
        const QDate month = cursor.date();
        const QDateTime monthEnd =
            localMidnight(QDate(month.year(), month.month(), month.daysInMonth()));
        const QDateTime chunkEnd = monthEnd < end ? monthEnd : end;
        chunks.append({{QStringLiteral("start"), cursor}, {QStringLiteral("end"), chunkEnd}});
        const QDate endDay = chunkEnd.date();
        // Going to the 1st before adding the month matters: a month added to 31 January is cut to
        // the end of February and would lose the days before it. The step also moves the cursor
        // past the chunk, which ends the loop.
        cursor = localMidnight(QDate(endDay.year(), endDay.month(), 1).addMonths(1));
    }
    return chunks;
}

bool DateTimeUtils::isSameDate(const QDateTime& date, const QDateTime& other) {
    return date.date() == other.date();
}

std::optional<QDateTime> DateTimeUtils::toDateOnly(const std::optional<QDateTime>& date) {
    if (!date) {
        return std::nullopt;
    }
    return localMidnight(date->date());
}

QDateTime DateTimeUtils::valueOrNow(const std::optional<QDateTime>& date) {
    return date ? *date : AppClock::now();
}
