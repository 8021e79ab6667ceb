/*
 * Converts between JSON text and local date-times, giving none or null where there is no valid
 * date.
 */
#include "models/notification/date_time_converter.h"

#include "models/base/record_shop_time.h"

std::optional<QDateTime> DateTimeConverter::fromJson(const QJsonValue& value) {
    if (!value.isString()) {
        return std::nullopt;
    }
    const auto parsed = record_time::parseIso(value.toString());
    if (!parsed || !parsed->isValid()) {
        return std::nullopt;
    }
    return parsed->toLocalTime();
}

QJsonValue DateTimeConverter::toJson(const std::optional<QDateTime>& value) {
    if (!value || !value->isValid()) {
        return QJsonValue();
    }
    // Qt writes a local time without an offset and a UTC time with "Z".
    return value->toString(Qt::ISODateWithMs);
}
