#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "constants/data_constants.h"

// Parses a JSON object written inline in a test.
inline QJsonObject jsonObject(const char* text) {
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Sets the shop's zone for one test and restores the previous one.
class ShopZoneScope {
public:
    explicit ShopZoneScope(const QString& zone) : m_previous(shopTimezoneName) {
        shopTimezoneName = zone;
    }
    ~ShopZoneScope() { shopTimezoneName = m_previous; }
    ShopZoneScope(const ShopZoneScope&) = delete;
    ShopZoneScope& operator=(const ShopZoneScope&) = delete;

private:
    QString m_previous;
};

// Sets the session's role for one test and restores the previous one.
class RoleScope {
public:
    explicit RoleScope(const QString& role) : m_previous(DataConstants::role) {
        DataConstants::role = role;
    }
    ~RoleScope() { DataConstants::role = m_previous; }
    RoleScope(const RoleScope&) = delete;
    RoleScope& operator=(const RoleScope&) = delete;

private:
    QString m_previous;
};
