#pragma once

#include <QString>

// The 32 permission names, in the fixed order of the flags of `Permission`. The same
// list drives the members of both, so they can never drift apart.
#define PLUMEO_PERMISSION_NAMES(X) \
    X(accessService)               \
    X(createBooking)               \
    X(deleteBooking)               \
    X(createBlocktime)             \
    X(editBlocktime)               \
    X(deleteBlocktime)             \
    X(accessActivity)              \
    X(accessAllStaff)              \
    X(accessCalendar)              \
    X(accessCustomer)              \
    X(addNewCustomer)              \
    X(accessDashboard)             \
    X(accessSetCheckIn)            \
    X(editStaffDetails)            \
    X(viewEditPasscode)            \
    X(editStaffServices)           \
    X(accessSetBlacklist)          \
    X(accessSetCustomize)          \
    X(editDeleteCustomer)          \
    X(addEditDeleteTimeOff)        \
    X(accessSetNotification)       \
    X(createServiceCategory)       \
    X(deleteServiceCategory)       \
    X(editStaffBookingHours)       \
    X(accessSetDomainSetting)      \
    X(accessEditBookingDetail)     \
    X(accessEditServiceDetail)     \
    X(accessSetBookingSetting)     \
    X(accessSetBusinessDetails)    \
    X(accessSetAppsIntegrations)   \
    X(accessSetRolesPermissions)   \
    X(createArchiveUnarchiveStaff)

// A protected action's permission; its index selects the flag of `Permission`.
enum class StaffPermissionType {
#define PLUMEO_PERMISSION_ENUM_MEMBER(name) name,
    PLUMEO_PERMISSION_NAMES(PLUMEO_PERMISSION_ENUM_MEMBER)
#undef PLUMEO_PERMISSION_ENUM_MEMBER
};

inline constexpr int kStaffPermissionTypeCount = 32;

// The member's own name ("createBooking"), as the passcode check sends it.
QString staffPermissionTypeName(StaffPermissionType type);
