/*
 * Converts the published version from and to a JSON object with the single key "version", using
 * the shared JSON helpers.
 */
#include "app/app_version.h"

#include "models/base/json_reader.h"

AppVersion AppVersion::fromJson(const QJsonObject& json) {
    return AppVersion{json_read::text(json, QStringLiteral("version"))};
}

QJsonObject AppVersion::toJson() const {
    return QJsonObject{{QStringLiteral("version"), json_write::value(version)}};
}
