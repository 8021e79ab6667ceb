#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>
#include <stdexcept>

// A JSON value of the wrong kind for its field: the whole read fails with it.
class JsonTypeError : public std::runtime_error {
public:
    JsonTypeError(const QString& key, const QString& expected);
    const QString& key() const { return m_key; }

private:
    QString m_key;
};

// Field readers shared by every record. An absent key and a JSON null are the same
// unset value (std::nullopt); a value of another JSON kind throws JsonTypeError.
namespace json_read {

std::optional<QString> text(const QJsonObject& o, const QString& key);
// Any JSON number, cut toward zero (2.9 gives 2, -2.9 gives -2).
std::optional<qint64> integer(const QJsonObject& o, const QString& key);
std::optional<int> int32(const QJsonObject& o, const QString& key);
std::optional<double> real(const QJsonObject& o, const QString& key);
std::optional<bool> boolean(const QJsonObject& o, const QString& key);
std::optional<QJsonObject> object(const QJsonObject& o, const QString& key);
std::optional<QJsonArray> array(const QJsonObject& o, const QString& key);
// ISO-8601 text, strictly: text that is not a date-time throws JsonTypeError.
std::optional<QDateTime> dateTime(const QJsonObject& o, const QString& key);

// The same rules for a bare value (list elements, payloads).
qint64 integerValue(const QJsonValue& v, const QString& what);
QString textValue(const QJsonValue& v, const QString& what);

// A list of records: each element must be an object read by `read`.
template <typename T, typename Reader>
std::optional<QList<T>> list(const QJsonObject& o, const QString& key, Reader read) {
    const std::optional<QJsonArray> items = array(o, key);
    if (!items) {
        return std::nullopt;
    }
    QList<T> out;
    out.reserve(items->size());
    for (const QJsonValue& item : *items) {
        if (!item.isObject()) {
            throw JsonTypeError(key, QStringLiteral("list of objects"));
        }
        out.append(read(item.toObject()));
    }
    return out;
}

std::optional<QStringList> textList(const QJsonObject& o, const QString& key);

// Any JSON value as its text form: a text as it is, a number in decimal (7 gives "7",
// 7.5 gives "7.5"), a boolean as "true" or "false", a list or object as compact JSON.
// Absent or null gives none; never throws.
std::optional<QString> looseText(const QJsonObject& o, const QString& key);

}  // namespace json_read

// Field writers: an unset value is written as JSON null, unless the caller skips it.
namespace json_write {

QJsonValue value(const std::optional<QString>& v);
QJsonValue value(const std::optional<qint64>& v);
QJsonValue value(const std::optional<int>& v);
QJsonValue value(const std::optional<double>& v);
QJsonValue value(const std::optional<bool>& v);

// Writes the value when it is set; leaves the key out otherwise.
template <typename T>
void putIfSet(QJsonObject& o, const QString& key, const std::optional<T>& v) {
    if (v) {
        o.insert(key, value(v));
    }
}

}  // namespace json_write
