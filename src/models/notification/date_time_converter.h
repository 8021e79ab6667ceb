#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <optional>

// The lenient date-time converter of the notification and audit records.
struct DateTimeConverter {
    // An ISO-8601 text as the same instant in the device's local time; none for a value
    // that is not a text or a text that is not a date-time.
    static std::optional<QDateTime> fromJson(const QJsonValue& value);
    // ISO-8601 text; null for none.
    static QJsonValue toJson(const std::optional<QDateTime>& value);
};
