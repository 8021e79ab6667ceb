/*
 * Builds the alias request body, leaving out the name or active flag when the caller hasn't set
 * it.
 */
#include "models/subdomain/subdomain_req_dto.h"

#include "models/base/json_reader.h"

QJsonObject SubdomainReqDTO::toJson() const {
    QJsonObject out;
    json_write::putIfSet(out, QStringLiteral("name"), name);
    out.insert(QStringLiteral("tenantType"), tenantType);
    out.insert(QStringLiteral("type"), type);
    json_write::putIfSet(out, QStringLiteral("isActive"), isActive);
    return out;
}
