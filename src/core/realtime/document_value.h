#pragma once

#include <QJsonObject>
#include <QJsonValue>

// The document database writes each field as a typed value ({"stringValue": "a"},
// {"integerValue": "12"}, {"mapValue": {"fields": {...}}}, ...). These turn typed
// values into plain JSON and back.
namespace document_value {

QJsonValue toPlain(const QJsonValue& typed);
// A document's "fields" map as a plain JSON object.
QJsonObject fieldsToPlain(const QJsonObject& fields);

QJsonValue fromPlain(const QJsonValue& plain);
QJsonObject plainToFields(const QJsonObject& plain);

}  // namespace document_value
