#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// The booking-site alias as the service keeps it.
struct SubdomainDTO {
    std::optional<QString> PK;  // the service's record keys, carried as given
    std::optional<QString> SK;
    std::optional<qint64> createdAt;
    std::optional<qint64> updatedAt;
    std::optional<QString> data;  // the alias name
    std::optional<bool> isActive;
    std::optional<QString> status;
    std::optional<QString> tenantId;

    static SubdomainDTO fromJson(const QJsonObject& json);
    // All eight keys, unset values as null.
    QJsonObject toJson() const;
    // A copy with `data` and `isActive` replaced where given.
    SubdomainDTO copyWith(const std::optional<QString>& data,
                          const std::optional<bool>& isActive = std::nullopt) const;
};

// The answer of reading the alias.
struct SubdomainResDTO {
    std::optional<SubdomainDTO> subdomain;
    std::optional<SubdomainDTO> domain;

    static SubdomainResDTO fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
