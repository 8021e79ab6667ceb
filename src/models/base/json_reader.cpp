/*
 * Reads typed values out of decoded JSON objects and turns optional values back into JSON. Each
 * keyed reader first asks one helper whether the key holds anything: absent and null both give
 * none, while a present value of the wrong kind throws JsonTypeError with the key's name. The
 * loose text reader is the exception and converts whatever kind it finds. Writers map an unset
 * value to null.
 */
#include "models/base/json_reader.h"

#include <QJsonDocument>
#include <QVariant>
#include <cmath>
#include <limits>

// Both arguments go into one arg() call, so a "%2" inside the key is not taken for a placeholder.
// A sample message is: JSON field "count" is not a number.
JsonTypeError::JsonTypeError(const QString& key, const QString& expected)
    : std::runtime_error(
          QStringLiteral("JSON field \"%1\" is not a %2").arg(key, expected).toStdString()),
      m_key(key) {}

namespace json_read {

namespace {

// The value of a key, or none when the key is absent or null.
std::optional<QJsonValue> present(const QJsonObject& o, const QString& key) {
    const QJsonValue v = o.value(key);
    // An absent key comes back as undefined, which is distinct from null, so both need testing.
    if (v.isUndefined() || v.isNull()) {
        return std::nullopt;
    }
    return v;
}

}  // namespace

qint64 integerValue(const QJsonValue& v, const QString& what) {
    if (!v.isDouble()) {
        throw JsonTypeError(what, QStringLiteral("number"));
    }
    // Cuts toward zero before the range test: 7.9 becomes 7 and -7.9 becomes -7.
    const double d = std::trunc(v.toDouble());
    if (!std::isfinite(d) || d > static_cast<double>(std::numeric_limits<qint64>::max()) ||
        d < static_cast<double>(std::numeric_limits<qint64>::min())) {
        throw JsonTypeError(what, QStringLiteral("whole number in range"));
    }
    return static_cast<qint64>(d);
}

QString textValue(const QJsonValue& v, const QString& what) {
    if (!v.isString()) {
        throw JsonTypeError(what, QStringLiteral("text"));
    }
    return v.toString();
}

std::optional<QString> text(const QJsonObject& o, const QString& key) {
    const auto v = present(o, key);
    if (!v) {
        return std::nullopt;
    }
    // An empty text is a set value, not none.
    return textValue(*v, key);
}

std::optional<qint64> integer(const QJsonObject& o, const QString& key) {
    const auto v = present(o, key);
    if (!v) {
        return std::nullopt;
    }
    return integerValue(*v, key);
}

std::optional<int> int32(const QJsonObject& o, const QString& key) {
    const auto v = integer(o, key);
    if (!v) {
        return std::nullopt;
    }
    // Compared while still 64 bits wide, since narrowing first would hide the overflow: 2147483648
    // throws, but 2147483647.9 was already cut to 2147483647 and passes.
    if (*v > std::numeric_limits<int>::max() || *v < std::numeric_limits<int>::min()) {
        throw JsonTypeError(key, QStringLiteral("32-bit whole number"));
    }
    return static_cast<int>(*v);
}

std::optional<double> real(const QJsonObject& o, const QString& key) {
    const auto v = present(o, key);
    if (!v) {
        return std::nullopt;
    }
    if (!v->isDouble()) {
        throw JsonTypeError(key, QStringLiteral("number"));
    }
    return v->toDouble();
}

std::optional<bool> boolean(const QJsonObject& o, const QString& key) {
    const auto v = present(o, key);
    if (!v) {
        return std::nullopt;
    }
    // No conversion is tried, so 0, 1 and "true" all throw.
    if (!v->isBool()) {
        throw JsonTypeError(key, QStringLiteral("boolean"));
    }
    return v->toBool();
}

std::optional<QJsonObject> object(const QJsonObject& o, const QString& key) {
    const auto v = present(o, key);
    if (!v) {
        return std::nullopt;
    }
    if (!v->isObject()) {
        throw JsonTypeError(key, QStringLiteral("object"));
    }
    return v->toObject();
}

std::optional<QJsonArray> array(const QJsonObject& o, const QString& key) {
    const auto v = present(o, key);
    if (!v) {
        return std::nullopt;
    }
    if (!v->isArray()) {
        throw JsonTypeError(key, QStringLiteral("list"));
    }
    return v->toArray();
}

std::optional<QDateTime> dateTime(const QJsonObject& o, const QString& key) {
    const auto t = text(o, key);
    if (!t) {
        return std::nullopt;
    }
    const QDateTime parsed = QDateTime::fromString(*t, Qt::ISODateWithMs);
    // A malformed text yields an invalid QDateTime rather than an error, so it is turned into one
    // here. An empty text also ends up here and throws.
    if (!parsed.isValid()) {
        throw JsonTypeError(key, QStringLiteral("ISO-8601 date-time"));
    }
    return parsed;
}

std::optional<QStringList> textList(const QJsonObject& o, const QString& key) {
    const auto items = array(o, key);
    if (!items) {
        return std::nullopt;
    }
    QStringList out;
    out.reserve(items->size());
    for (const QJsonValue& item : *items) {
        // A null element throws, although a null in place of the whole list gives none. The error
        // names the list's key, not the element's position.
        out.append(textValue(item, key));
    }
    return out;
}

std::optional<QString> looseText(const QJsonObject& o, const QString& key) {
    const auto v = present(o, key);
    if (!v) {
        return std::nullopt;
    }
    // Numbers go through QVariant, so 7 gives "7" and 7.5 gives "7.5".
    switch (v->type()) {
        case QJsonValue::String:
            return v->toString();
        case QJsonValue::Bool:
            return v->toBool() ? QStringLiteral("true") : QStringLiteral("false");
        case QJsonValue::Double:
            // Whole numbers arrive as integers and print without a fraction.
            return v->toVariant().toString();
        // Lists and objects become compact JSON text, such as [1,2] without spaces.
        case QJsonValue::Array:
            return QString::fromUtf8(QJsonDocument(v->toArray()).toJson(QJsonDocument::Compact));
        case QJsonValue::Object:
            return QString::fromUtf8(QJsonDocument(v->toObject()).toJson(QJsonDocument::Compact));
        // Null and undefined were already filtered out by present(), so this only completes the
        // switch.
        default:
            return std::nullopt;
    }
}

}  // namespace json_read

namespace json_write {

// In this and the overloads below, only an unset optional becomes null; an empty text, zero and
// false are written as they are.
QJsonValue value(const std::optional<QString>& v) {
    return v ? QJsonValue(*v) : QJsonValue();
}
QJsonValue value(const std::optional<qint64>& v) {
    return v ? QJsonValue(*v) : QJsonValue();
}
QJsonValue value(const std::optional<int>& v) {
    return v ? QJsonValue(*v) : QJsonValue();
}
QJsonValue value(const std::optional<double>& v) {
    return v ? QJsonValue(*v) : QJsonValue();
}
QJsonValue value(const std::optional<bool>& v) {
    return v ? QJsonValue(*v) : QJsonValue();
}

}  // namespace json_write
