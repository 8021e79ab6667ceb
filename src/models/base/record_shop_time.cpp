#include "models/base/record_shop_time.h"

#include <cstdlib>

#include "constants/data_constants.h"
#include "utils/date_time_utils.h"
#include "utils/iso_date_parser.h"

namespace record_time {

QTimeZone shopZone() {
    if (shopTimezoneName.isEmpty()) {
        return QTimeZone::utc();
    }
    QTimeZone zone(shopTimezoneName.toUtf8());
    return zone.isValid() ? zone : QTimeZone::utc();
}

std::optional<QDateTime> parseIso(const QString& text) {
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
    const QTimeZone zone = shopZone();
    const QDateTime inZone = parsed->toTimeZone(zone);
    return QDateTime(inZone.date(), QTime(inZone.time().hour(), inZone.time().minute()), zone);
}

QDateTime strToShopZone(const QString& text) {
    return DateTimeUtils::strToDateWithTz(text);
}

QDateTime wallClockInShopZone(const QDateTime& value) {
    return DateTimeUtils::dateWithTzDateTime(value);
}

QString offsetText(int offsetSeconds) {
    const QChar sign = offsetSeconds < 0 ? QLatin1Char('-') : QLatin1Char('+');
    const int magnitude = std::abs(offsetSeconds) / 60;
    return QStringLiteral("%1%2:%3")
        .arg(sign)
        .arg(magnitude / 60, 2, 10, QLatin1Char('0'))
        .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
}

QString zonedText(const QDateTime& value) {
    return value.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) +
           offsetText(value.offsetFromUtc());
}

QString utcText(const QDateTime& value) {
    return value.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz")) + QLatin1Char('Z');
}

}  // namespace record_time
