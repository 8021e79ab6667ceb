#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Brings a list of appointment maps into shape: objects are kept, texts that decode to
// a JSON object are decoded, every other element is dropped; order is kept.
QJsonArray coerceAppointmentList(const QJsonArray& items);

// A copy of the map whose list under `key` is coerced as above; the map unchanged when
// that value is not a list.
QJsonObject coerceAppointmentListFields(const QJsonObject& json, const QString& key);
