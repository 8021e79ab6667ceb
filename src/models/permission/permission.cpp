/*
 * Handles the permission flags in loops instead of by name, through a table of pointers to
 * members. The table and `StaffPermissionType` are generated from the same name list, so one
 * position means the same permission in both, and the JSON key is the name at that position.
 */
#include "models/permission/permission.h"

#include <array>

#include "models/base/json_reader.h"

namespace {

using Flag = std::optional<bool> Permission::*;

// Index 1 holds `&Permission::createBooking`. A name added to the list also needs a higher
// `kStaffPermissionTypeCount`, or the array has too many initialisers and does not compile.
constexpr std::array<Flag, kStaffPermissionTypeCount> kFlags{{
#define PLUMEO_PERMISSION_FLAG_POINTER(name) &Permission::name,
    PLUMEO_PERMISSION_NAMES(PLUMEO_PERMISSION_FLAG_POINTER)
#undef PLUMEO_PERMISSION_FLAG_POINTER
}};

}  // namespace

Permission Permission::fromJson(const QJsonObject& json) {
    Permission out;
    for (size_t i = 0; i < kFlags.size(); ++i) {
        const QString key = staffPermissionTypeName(static_cast<StaffPermissionType>(i));
        out.*kFlags[i] = json_read::boolean(json, key);
    }
    return out;
}

QJsonObject Permission::toJson() const {
    QJsonObject out;
    for (size_t i = 0; i < kFlags.size(); ++i) {
        const QString key = staffPermissionTypeName(static_cast<StaffPermissionType>(i));
        out.insert(key, json_write::value(this->*kFlags[i]));
    }
    return out;
}

Permission Permission::copyWith(const Permission& changes) const {
    Permission out = *this;
    for (const Flag flag : kFlags) {
        // This tests whether the flag is set, not its value, so a change to false does replace
        // true.
        if (changes.*flag) {
            out.*flag = changes.*flag;
        }
    }
    return out;
}

bool Permission::havePermission(StaffPermissionType type) const {
    return (this->*kFlags[static_cast<size_t>(type)]).value_or(false);
}

size_t qHash(const Permission& p, size_t seed) {
    size_t h = seed;
    for (const Flag flag : kFlags) {
        const std::optional<bool>& v = p.*flag;
        // Unset, false and true hash apart.
        const size_t part = v ? (*v ? 1u : 0u) : 2u;
        h ^= part + 0x9e3779b9u + (h << 6) + (h >> 2);
    }
    return h;
}
