/*
 * Maps the booking-site alias and the answer that wraps it to and from JSON. The answer holds two
 * optional aliases, one per key, and two local helpers carry "unset" across in both directions
 * before delegating to the alias record's own conversion. Keys are spelled out by hand in each
 * direction, so a new field must be added to both the reader and the writer.
 */
#include "models/subdomain/subdomain_dto.h"

#include "models/base/json_reader.h"

namespace {

// Keeps a missing alias distinct from one whose fields are all unset: only an object that is
// present is turned into a record.
std::optional<SubdomainDTO> readAlias(const QJsonObject& json, const QString& key) {
    const auto object = json_read::object(json, key);
    if (!object) {
        return std::nullopt;
    }
    return SubdomainDTO::fromJson(*object);
}

// An unset alias becomes JSON null, so its key still appears in the output.
QJsonValue writeAlias(const std::optional<SubdomainDTO>& alias) {
    return alias ? QJsonValue(alias->toJson()) : QJsonValue();
}

}  // namespace

SubdomainDTO SubdomainDTO::fromJson(const QJsonObject& json) {
    SubdomainDTO out;
    out.PK = json_read::text(json, QStringLiteral("PK"));
    out.SK = json_read::text(json, QStringLiteral("SK"));
    out.createdAt = json_read::integer(json, QStringLiteral("createdAt"));
    out.updatedAt = json_read::integer(json, QStringLiteral("updatedAt"));
    out.data = json_read::text(json, QStringLiteral("data"));
    out.isActive = json_read::boolean(json, QStringLiteral("isActive"));
    out.status = json_read::text(json, QStringLiteral("status"));
    out.tenantId = json_read::text(json, QStringLiteral("tenantId"));
    return out;
}

QJsonObject SubdomainDTO::toJson() const {
    QJsonObject out;
    out.insert(QStringLiteral("PK"), json_write::value(PK));
    out.insert(QStringLiteral("SK"), json_write::value(SK));
    out.insert(QStringLiteral("createdAt"), json_write::value(createdAt));
    out.insert(QStringLiteral("updatedAt"), json_write::value(updatedAt));
    out.insert(QStringLiteral("data"), json_write::value(data));
    out.insert(QStringLiteral("isActive"), json_write::value(isActive));
    out.insert(QStringLiteral("status"), json_write::value(status));
    out.insert(QStringLiteral("tenantId"), json_write::value(tenantId));
    return out;
}

SubdomainDTO SubdomainDTO::copyWith(const std::optional<QString>& newData,
                                    const std::optional<bool>& newIsActive) const {
    // Starts from a full copy, so the record keys, timestamps, status and tenant carry over
    // unchanged.
    SubdomainDTO out = *this;
    if (newData) {
        out.data = newData;
    }
    // Tests whether a flag was given, not its value, so passing false does switch the copy to
    // inactive. Passing none keeps the current flag, which means a copy can't clear it.
    if (newIsActive) {
        out.isActive = newIsActive;
    }
    return out;
}

SubdomainResDTO SubdomainResDTO::fromJson(const QJsonObject& json) {
    SubdomainResDTO out;
    // The two aliases are read independently, so either can be set without the other.
    out.subdomain = readAlias(json, QStringLiteral("subdomain"));
    out.domain = readAlias(json, QStringLiteral("domain"));
    return out;
}

QJsonObject SubdomainResDTO::toJson() const {
    QJsonObject out;
    out.insert(QStringLiteral("subdomain"), writeAlias(subdomain));
    out.insert(QStringLiteral("domain"), writeAlias(domain));
    return out;
}
