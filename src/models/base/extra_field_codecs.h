#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

#include "models/base/field_table.h"
#include "models/base/json_reader.h"

// Further codecs for field tables: 64-bit whole numbers (times in milliseconds or
// seconds, point-of-sale counters), JSON values kept exactly as read, and JSON objects.
namespace field_codec {

// Any JSON number, cut toward zero to a 64-bit whole number.
struct Int64 {
    using type = std::optional<qint64>;
    static type read(const QJsonObject& o, const QString& k) { return json_read::integer(o, k); }
    static QJsonValue write(const type& v) { return json_write::value(v); }
};

// Any JSON value as it was decoded (null included); an absent key stays undefined and
// is written as null.
struct Any {
    using type = QJsonValue;
    static type read(const QJsonObject& o, const QString& k) { return o.value(k); }
    static QJsonValue write(const type& v) { return v.isUndefined() ? QJsonValue() : v; }
};

// A JSON object kept as it was decoded; any other kind but null is a type error.
struct Object {
    using type = std::optional<QJsonObject>;
    static type read(const QJsonObject& o, const QString& k) { return json_read::object(o, k); }
    static QJsonValue write(const type& v) { return v ? QJsonValue(*v) : QJsonValue(); }
};

}  // namespace field_codec
