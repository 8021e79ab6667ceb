#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>

#include "models/base/base_response.h"
#include "models/base/json_reader.h"
#include "models/paging_response/auth_paging_response.h"

// The readers that turn an envelope's present "data" value into an operation's typed
// result. Each has `Type` (the result) and is called with the JSON value.
namespace payload {

inline const QString kData = QStringLiteral("data");

// A record: the value must be an object, read by X::fromJson (an appointment's reader
// applies its own list coercion).
template <typename X>
struct Record {
    using Type = X;
    X operator()(const QJsonValue& v) const {
        if (!v.isObject()) {
            throw JsonTypeError(kData, QStringLiteral("object"));
        }
        return X::fromJson(v.toObject());
    }
};

// The elements of an array, each an object read by X::fromJson, in order.
template <typename X>
QList<X> readArray(const QJsonArray& items) {
    QList<X> out;
    out.reserve(items.size());
    for (const QJsonValue& item : items) {
        if (!item.isObject()) {
            throw JsonTypeError(kData, QStringLiteral("list of objects"));
        }
        out.append(X::fromJson(item.toObject()));
    }
    return out;
}

// A list for the operations: anything but an array is a type error, so a malformed
// answer is a failure rather than an empty list.
template <typename X>
struct List {
    using Type = QList<X>;
    QList<X> operator()(const QJsonValue& v) const {
        if (!v.isArray()) {
            throw JsonTypeError(kData, QStringLiteral("list"));
        }
        return readArray<X>(v.toArray());
    }
};

// A list where a value of another kind gives an empty list.
template <typename X>
struct LenientList {
    using Type = QList<X>;
    QList<X> operator()(const QJsonValue& v) const {
        return v.isArray() ? readArray<X>(v.toArray()) : QList<X>();
    }
};

// A map of text to integer: each value any JSON number, cut toward zero; a value that
// is not an object gives an empty map.
struct IntMap {
    using Type = QMap<QString, qint64>;
    Type operator()(const QJsonValue& v) const {
        Type out;
        if (!v.isObject()) {
            return out;
        }
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            out.insert(it.key(), json_read::integerValue(it.value(), it.key()));
        }
        return out;
    }
};

struct Text {
    using Type = QString;
    QString operator()(const QJsonValue& v) const { return json_read::textValue(v, kData); }
};

struct Boolean {
    using Type = bool;
    bool operator()(const QJsonValue& v) const {
        if (!v.isBool()) {
            throw JsonTypeError(kData, QStringLiteral("boolean"));
        }
        return v.toBool();
    }
};

// The decoded value as it is, of any kind.
struct Raw {
    using Type = QJsonValue;
    QJsonValue operator()(const QJsonValue& v) const { return v; }
};

// An envelope inside the envelope's "data".
template <typename Inner>
struct Envelope {
    using Type = BaseResponse<typename Inner::Type>;
    Type operator()(const QJsonValue& v) const {
        if (!v.isObject()) {
            throw JsonTypeError(kData, QStringLiteral("object"));
        }
        return Type::fromJson(v.toObject(), Inner{});
    }
};

// The authentication API's page of records.
template <typename X>
struct AuthPage {
    using Type = AuthPagingResponse<X>;
    Type operator()(const QJsonValue& v) const {
        if (!v.isObject()) {
            throw JsonTypeError(kData, QStringLiteral("object"));
        }
        return Type::fromJson(v.toObject());
    }
};

}  // namespace payload
