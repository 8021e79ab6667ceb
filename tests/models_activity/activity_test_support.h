#pragma once

#include <QJsonDocument>
#include <QJsonObject>

#include "models/activity/activity_dto.h"

// An audit event read from JSON text written in a test.
inline ActivityDto event(const char* json) {
    return ActivityDto::fromJson(QJsonDocument::fromJson(QByteArray(json)).object());
}

inline QJsonObject object(const char* json) {
    return QJsonDocument::fromJson(QByteArray(json)).object();
}
