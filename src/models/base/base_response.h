#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

#include "models/base/json_reader.h"

// The envelope of nearly every REST answer. Every field is optional; an absent or null
// "data" gives none and the payload reader is not called; a value of the wrong JSON kind
// throws JsonTypeError. Whether a call succeeded is the caller's decision.
template <typename T>
struct BaseResponse {
    std::optional<qint64> statusCode;
    std::optional<bool> success;
    std::optional<T> data;
    std::optional<QString> message;

    // Reads the keys in the order "statusCode", "success", "data", "message"; `read`
    // turns a present "data" value into T.
    template <typename Reader>
    static BaseResponse fromJson(const QJsonObject& o, const Reader& read) {
        BaseResponse r;
        r.statusCode = json_read::integer(o, QStringLiteral("statusCode"));
        r.success = json_read::boolean(o, QStringLiteral("success"));
        const QJsonValue data = o.value(QStringLiteral("data"));
        if (!data.isUndefined() && !data.isNull()) {
            r.data = read(data);
        }
        r.message = json_read::text(o, QStringLiteral("message"));
        return r;
    }
};
