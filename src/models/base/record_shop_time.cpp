/*
 * Turns ISO-8601 text into date-times on the shop's clock and writes date-times back as text.
 * Reading goes through parseIso, then toShopZone, then a cut to the minute; zone and offset work
 * is handed to DateTimeUtils, so nothing is stored here.
 */
#include "models/base/record_shop_time.h"

#include "utils/date_time_utils.h"
#include "utils/iso_date_parser.h"
#include "utils/iso_instant.h"

namespace record_time {

QTimeZone shopZone() {
    return DateTimeUtils::shopZone();
}

std::optional<QDateTime> parseIso(const QString& text) {
    // The instant reader goes first and its result is marked UTC; only text it declines reaches
    // the general reader.
    if (const std::optional<qint64> ms = parseIsoInstantMs(text)) {
        return QDateTime::fromMSecsSinceEpoch(*ms, Qt::UTC);
    }
    return parseIsoDateTime(text);
}

QDateTime toShopZone(const QDateTime& instant) {
    return DateTimeUtils::convertToShopTz(instant);
}

std::optional<QDateTime> toShopMinute(const QString& text) {
    const auto parsed = parseIso(text);
    if (!parsed) {
        return std::nullopt;
    }
    // Convert before cutting: 10:00Z with a shop at +07:00 gives 17:00, while unconverted its
    // 10:00 would be read as shop time.
    return DateTimeUtils::dateWithTzDateTime(toShopZone(*parsed));
}

QDateTime strToShopZone(const QString& text) {
    return DateTimeUtils::strToDateWithTz(text);
}

QDateTime wallClockInShopZone(const QDateTime& value) {
    return DateTimeUtils::dateWithTzDateTime(value);
}

QString offsetText(int offsetSeconds) {
    return DateTimeUtils::offsetText(offsetSeconds);
}

QString zonedText(const QDateTime& value) {
    return value.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) +
           offsetText(value.offsetFromUtc());
}

QString utcText(const QDateTime& value) {
    return value.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz")) + QLatin1Char('Z');
}

}  // namespace record_time
