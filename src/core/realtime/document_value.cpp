/*
 * Converts between plain JSON and the database's typed form, in which each value is an object
 * whose single key names its type. toPlain and fieldsToPlain call each other to unwrap nested
 * maps, fromPlain and plainToFields do the same to wrap them. The round trip does not keep every
 * type: a timestamp becomes plain text and would go back as a stringValue.
 */
#include "core/realtime/document_value.h"

#include <QJsonArray>

namespace document_value {

QJsonValue toPlain(const QJsonValue& typed) {
    // Anything but an object becomes an empty one here, matches no key below and ends as null.
    const QJsonObject o = typed.toObject();
    if (o.contains(QStringLiteral("stringValue"))) {
        return o.value(QStringLiteral("stringValue"));
    }
    if (o.contains(QStringLiteral("integerValue"))) {
        // Integers travel as decimal text.
        const QJsonValue v = o.value(QStringLiteral("integerValue"));
        // The text "42" becomes the number 42; text that is not a number gives 0. A value that is
        // already a number is passed on unchanged.
        return v.isString() ? QJsonValue(v.toString().toLongLong()) : v;
    }
    if (o.contains(QStringLiteral("doubleValue"))) {
        return o.value(QStringLiteral("doubleValue"));
    }
    if (o.contains(QStringLiteral("booleanValue"))) {
        return o.value(QStringLiteral("booleanValue"));
    }
    if (o.contains(QStringLiteral("timestampValue"))) {
        return o.value(QStringLiteral("timestampValue"));
    }
    // A map without "fields" gives an empty object, not null, since each missing step yields an
    // empty object.
    if (o.contains(QStringLiteral("mapValue"))) {
        return fieldsToPlain(o.value(QStringLiteral("mapValue"))
                                 .toObject()
                                 .value(QStringLiteral("fields"))
                                 .toObject());
    }
    // An array without "values" likewise gives an empty array. The elements are typed values
    // themselves, so nested maps are unwrapped by the recursion.
    if (o.contains(QStringLiteral("arrayValue"))) {
        QJsonArray out;
        const QJsonArray values = o.value(QStringLiteral("arrayValue"))
                                      .toObject()
                                      .value(QStringLiteral("values"))
                                      .toArray();
        for (const QJsonValue& v : values) {
            out.append(toPlain(v));
        }
        return out;
    }
    // Reached for a nullValue and for any type not handled above, so the caller cannot tell the
    // two apart.
    return QJsonValue::Null;
}

// The keys stay as they are; only the values are converted.
QJsonObject fieldsToPlain(const QJsonObject& fields) {
    QJsonObject out;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        out.insert(it.key(), toPlain(it.value()));
    }
    return out;
}

QJsonValue fromPlain(const QJsonValue& plain) {
    switch (plain.type()) {
        case QJsonValue::String:
            return QJsonObject{{QStringLiteral("stringValue"), plain}};
        case QJsonValue::Bool:
            return QJsonObject{{QStringLiteral("booleanValue"), plain}};
        case QJsonValue::Double: {
            const double d = plain.toDouble();
            // Plain JSON does not tell integers from doubles, so the value decides: 5.0 is sent as
            // integerValue "5", 2.5 as doubleValue 2.5. A whole number read from a doubleValue
            // therefore goes back as an integer.
            if (d == static_cast<double>(static_cast<qint64>(d))) {
                // Written as decimal text, the form toPlain parses back.
                return QJsonObject{
                    {QStringLiteral("integerValue"), QString::number(static_cast<qint64>(d))}};
            }
            return QJsonObject{{QStringLiteral("doubleValue"), d}};
        }
        case QJsonValue::Array: {
            QJsonArray values;
            for (const QJsonValue& v : plain.toArray()) {
                values.append(fromPlain(v));
            }
            return QJsonObject{
                {QStringLiteral("arrayValue"), QJsonObject{{QStringLiteral("values"), values}}}};
        }
        case QJsonValue::Object:
            return QJsonObject{
                {QStringLiteral("mapValue"),
                 QJsonObject{{QStringLiteral("fields"), plainToFields(plain.toObject())}}}};
        // Null and Undefined both end here, so a filter value that was never set is sent as null.
        default:
            return QJsonObject{{QStringLiteral("nullValue"), QJsonValue::Null}};
    }
}

// The counterpart of fieldsToPlain; an empty object gives an empty field map.
QJsonObject plainToFields(const QJsonObject& plain) {
    QJsonObject out;
    for (auto it = plain.begin(); it != plain.end(); ++it) {
        out.insert(it.key(), fromPlain(it.value()));
    }
    return out;
}

}  // namespace document_value
