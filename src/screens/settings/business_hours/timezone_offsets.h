#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "models/timezone/timezone_dto.h"

// The offsets the zone list shows: each zone's offset from UTC as it stands at one
// instant, so that summer and winter time never mix in one list.
namespace timezone_offsets {

// "+05:30", "-06:00": the zone's offset at the instant; empty for an unknown zone.
QString offsetAt(const QString& zoneId, const QDateTime& instant);

// The zones with each known zone's offset taken at the instant; an unknown id keeps the
// offset it came with.
QList<TimezoneDTO> atInstant(QList<TimezoneDTO> zones, const QDateTime& instant);

// An entry for a zone that the list lacks (the shop's own): its offset at the instant,
// else the given one, and a name the search finds it by.
TimezoneDTO entryFor(const QString& zoneId, const std::optional<QString>& knownOffset,
                     const QDateTime& instant);

}  // namespace timezone_offsets
