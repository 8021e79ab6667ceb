/*
 * Gives each permission its name as text, made from the shared name list, so index 1 is
 * "createBooking".
 */
#include "models/permission/staff_permission_type.h"

#include <array>

namespace {

constexpr std::array<const char*, kStaffPermissionTypeCount> kNames{{
#define PLUMEO_PERMISSION_NAME_TEXT(name) #name,
    PLUMEO_PERMISSION_NAMES(PLUMEO_PERMISSION_NAME_TEXT)
#undef PLUMEO_PERMISSION_NAME_TEXT
}};

}  // namespace

QString staffPermissionTypeName(StaffPermissionType type) {
    return QString::fromLatin1(kNames[static_cast<size_t>(type)]);
}
