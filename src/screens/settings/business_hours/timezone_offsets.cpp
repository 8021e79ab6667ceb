/*
 * Turns zone ids into signed hour-and-minute text for one given instant. Both the list and the
 * single-entry builder go through the same formatter, whose empty result marks an id it can't
 * resolve and makes them fall back on the offset they were given.
 */
#include "screens/settings/business_hours/timezone_offsets.h"

#include <QTimeZone>
#include <cstdlib>

namespace timezone_offsets {

QString offsetAt(const QString& zoneId, const QDateTime& instant) {
    if (zoneId.isEmpty()) {
        return {};
    }
    const QTimeZone zone(zoneId.toUtf8());
    if (!zone.isValid()) {
        return {};
    }
    const int seconds = zone.offsetFromUtc(instant);
    // The sign is taken from the seconds, so the split works on the magnitude: -12600 seconds
    // gives 210 minutes, shown as -03:30.
    const int minutes = std::abs(seconds) / 60;
    return QString(seconds < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QList<TimezoneDTO> atInstant(QList<TimezoneDTO> zones, const QDateTime& instant) {
    for (TimezoneDTO& zone : zones) {
        const QString offset = offsetAt(zone.id.value_or(QString()), instant);
        if (!offset.isEmpty()) {
            zone.offset = offset;
        }
    }
    return zones;
}

TimezoneDTO entryFor(const QString& zoneId, const std::optional<QString>& knownOffset,
                     const QDateTime& instant) {
    QString offset = offsetAt(zoneId, instant);
    if (offset.isEmpty()) {
        offset = knownOffset.value_or(QString());
    }
    return TimezoneDTO{zoneId, QStringLiteral("(GMT") + offset + QStringLiteral(") ") + zoneId,
                       offset};
}

}  // namespace timezone_offsets
