#pragma once

#include <QJsonObject>
#include <optional>

#include "models/permission/staff_permission_type.h"

// What one staff member may do: 32 flags in the fixed order of `StaffPermissionType`.
// An unset flag means not allowed.
struct Permission {
#define PLUMEO_PERMISSION_FLAG_MEMBER(name) std::optional<bool> name;
    PLUMEO_PERMISSION_NAMES(PLUMEO_PERMISSION_FLAG_MEMBER)
#undef PLUMEO_PERMISSION_FLAG_MEMBER

    // Every key must hold a boolean, or be null or absent; anything else throws
    // JsonTypeError.
    static Permission fromJson(const QJsonObject& json);
    // All 32 keys, unset flags as null, so the service receives every key.
    QJsonObject toJson() const;

    // The flags set in `changes` replace this record's; unset ones keep it:
    // `p.copyWith({.createBooking = true})`.
    Permission copyWith(const Permission& changes) const;

    // The flag of the type's position; an unset flag gives false.
    bool havePermission(StaffPermissionType type) const;

    friend bool operator==(const Permission&, const Permission&) = default;
};

// Combines the 32 flags in their declared order (order-sensitive).
size_t qHash(const Permission& p, size_t seed = 0);
