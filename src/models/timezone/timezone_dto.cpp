/*
 * Moves the three texts of a time zone between JSON and the struct under the same keys both ways,
 * so a key changed in one method must change in the other.
 */
#include "models/timezone/timezone_dto.h"

#include "models/base/json_reader.h"

TimezoneDTO TimezoneDTO::fromJson(const QJsonObject& o) {
    return TimezoneDTO{json_read::text(o, QStringLiteral("id")),
                       json_read::text(o, QStringLiteral("name")),
                       json_read::text(o, QStringLiteral("offset"))};
}

QJsonObject TimezoneDTO::toJson() const {
    return QJsonObject{{QStringLiteral("id"), json_write::value(id)},
                       {QStringLiteral("name"), json_write::value(name)},
                       {QStringLiteral("offset"), json_write::value(offset)}};
}
