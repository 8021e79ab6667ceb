#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// The body of the booking-site alias requests: a rename carries `name`, a switch on or
// off carries `isActive`.
struct SubdomainReqDTO {
    std::optional<QString> name;
    QString tenantType = QStringLiteral("salon");
    QString type = QStringLiteral("subdomain");
    std::optional<bool> isActive;

    // "tenantType" and "type" always; "name" and "isActive" only when set.
    QJsonObject toJson() const;
};
