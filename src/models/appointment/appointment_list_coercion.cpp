/*
 * Cleans mixed lists of appointment maps before they are parsed, so that a reader can treat each
 * element as an object. Texts are decoded one level only: a text that holds an array or broken
 * JSON is dropped without an error.
 */
#include "models/appointment/appointment_list_coercion.h"

#include <QJsonDocument>

QJsonArray coerceAppointmentList(const QJsonArray& items) {
    bool allObjects = true;
    for (const QJsonValue& v : items) {
        if (!v.isObject()) {
            allObjects = false;
            break;
        }
    }
    // A list of maps only, or an empty one, comes back as it is, without a rebuild.
    if (allObjects) {
        return items;
    }
    QJsonArray out;
    for (const QJsonValue& v : items) {
        if (v.isObject()) {
            out.append(v);
        } else if (v.isString()) {
            QJsonParseError error{};
            const QJsonDocument doc = QJsonDocument::fromJson(v.toString().toUtf8(), &error);
            if (error.error == QJsonParseError::NoError && doc.isObject()) {
                out.append(doc.object());
            }
        }
    }
    return out;
}

QJsonObject coerceAppointmentListFields(const QJsonObject& json, const QString& key) {
    const QJsonValue value = json.value(key);
    if (!value.isArray()) {
        return json;
    }
    QJsonObject copy = json;
    copy.insert(key, coerceAppointmentList(value.toArray()));
    return copy;
}
