/*
 * Reads, writes and merges a staff member's passcode, id and permissions, leaving the flags
 * themselves to `Permission`.
 */
#include "models/permission/permission_user_info.h"

#include "models/base/json_reader.h"

PermissionUserInfo PermissionUserInfo::fromJson(const QJsonObject& json) {
    PermissionUserInfo out;
    out.passcode = json_read::text(json, QStringLiteral("passcode"));
    if (const auto flags = json_read::object(json, QStringLiteral("permissions"))) {
        out.permissions = Permission::fromJson(*flags);
    }
    out.providerId = json_read::text(json, QStringLiteral("providerId"));
    return out;
}

QJsonObject PermissionUserInfo::toJson() const {
    QJsonObject out;
    out.insert(QStringLiteral("passcode"), json_write::value(passcode));
    out.insert(QStringLiteral("permissions"),
               permissions ? QJsonValue(permissions->toJson()) : QJsonValue());
    out.insert(QStringLiteral("providerId"), json_write::value(providerId));
    return out;
}

PermissionUserInfo PermissionUserInfo::copyWith(const Changes& changes) const {
    PermissionUserInfo out = *this;
    // None means "keep", so a copy cannot clear a field.
    if (changes.passcode) {
        out.passcode = changes.passcode;
    }
    if (changes.permissions) {
        // The whole set is replaced, not merged flag by flag: a flag that was true and is unset in
        // the new set ends up unset. `Permission::copyWith` is the one that merges single flags.
        out.permissions = changes.permissions;
    }
    if (changes.providerId) {
        out.providerId = changes.providerId;
    }
    return out;
}
