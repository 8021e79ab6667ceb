#include "models/base/record_shop_time.h"

#include <QRegularExpression>

#include "constants/data_constants.h"
#include "screens/services/logging/app_logger.h"

namespace record_time {

QTimeZone shopZone() {
    if (shopTimezoneName.isEmpty()) {
        return QTimeZone::utc();
    }
    QTimeZone zone(shopTimezoneName.toUtf8());
    return zone.isValid() ? zone : QTimeZone::utc();
}

std::optional<QDateTime> parseIso(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d))"
                       R"((?:[ T](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?)"
                       R"(( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?$)"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch()) {
        return std::nullopt;
    }
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const int hour = m.captured(4).toInt();
    const int minute = m.captured(5).toInt();
    const int second = m.captured(6).toInt();
    const QString fraction = m.captured(7);
    const int ms = fraction.isEmpty() ? 0 : (fraction + QStringLiteral("00")).left(3).toInt();
    const QTime time(hour, minute, second, ms);
    if (!date.isValid() || !time.isValid()) {
        return std::nullopt;
    }
    if (m.captured(8).isEmpty()) {
        const QDateTime local(date, time, Qt::LocalTime);
        return local.isValid() ? std::optional<QDateTime>(local) : std::nullopt;
    }
    if (m.captured(9).isEmpty()) {
        return QDateTime(date, time, Qt::UTC);
    }
    const int offHours = m.captured(10).toInt();
    const int offMinutes = m.captured(11).toInt();
    if (offHours > 23 || offMinutes > 59) {
        return std::nullopt;
    }
    const int sign = m.captured(9) == QLatin1String("-") ? -1 : 1;
    const int offset = sign * (offHours * 3600 + offMinutes * 60);
    return QDateTime(date, time, Qt::OffsetFromUTC, offset).toUTC();
}

QDateTime toShopZone(const QDateTime& instant) {
    return instant.toTimeZone(shopZone());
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
    const auto parsed = parseIso(text);
    if (!parsed) {
        logWarn(QStringLiteral("strToDateWithTz invalid date string"),
                {{QStringLiteral("input.length"), QVariant(static_cast<int>(text.size()))}});
        return QDateTime(QDate(1970, 1, 1), QTime(0, 0), shopZone());
    }
    return toShopZone(*parsed);
}

QDateTime wallClockInShopZone(const QDateTime& value) {
    return QDateTime(value.date(), QTime(value.time().hour(), value.time().minute()), shopZone());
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
