#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <algorithm>

// Test helpers: JSON text to an object, and an object's keys in sorted order.
inline QJsonObject obj(const char* json) {
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

inline QStringList sortedKeys(const QJsonObject& o) {
    QStringList keys = o.keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

inline QStringList sorted(QStringList keys) {
    std::sort(keys.begin(), keys.end());
    return keys;
}

inline QByteArray compact(const QJsonObject& o) {
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}
