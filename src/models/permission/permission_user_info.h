#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

#include "models/permission/permission.h"

// A staff member's permissions with the member's id and four-digit passcode, as the
// permission service reads and saves them.
struct PermissionUserInfo {
    std::optional<QString> passcode;
    std::optional<Permission> permissions;
    std::optional<QString> providerId;

    // Arguments of copyWith: a value given replaces, none keeps.
    struct Changes {
        std::optional<QString> passcode;
        std::optional<Permission> permissions;
        std::optional<QString> providerId;
    };

    static PermissionUserInfo fromJson(const QJsonObject& json);
    // The three keys, "permissions" as the flags' map, unset values as null.
    QJsonObject toJson() const;
    PermissionUserInfo copyWith(const Changes& changes) const;

    // `permissions` compares by value.
    friend bool operator==(const PermissionUserInfo&, const PermissionUserInfo&) = default;
};
