#pragma once

#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QTimeZone>
#include <optional>

// The in-memory data of the stand-in back end: named collections of JSON records,
// loaded from the seed files. Appointments in the seed are placed relative to today
// in the shop's zone.
class LocalStore {
public:
    // The demo shop from the built-in seed, with appointments around `today` (by default
    // the current day in the shop's zone, which is the day its calendar opens on).
    static LocalStore demo(std::optional<QDate> today = std::nullopt);

    QJsonArray& collection(const QString& name) { return m_collections[name]; }
    const QJsonArray collection(const QString& name) const { return m_collections.value(name); }

    // The record of a collection whose "id" equals id, or an empty object.
    QJsonObject find(const QString& collectionName, const QString& id) const;

    QJsonObject& shop() { return m_shop; }
    const QJsonObject& shop() const { return m_shop; }
    QTimeZone shopZone() const;

private:
    QHash<QString, QJsonArray> m_collections;
    QJsonObject m_shop;
};
