#pragma once

#include "models/permission/permission_user_info.h"

// The permissions page: the first load still running, the record as shown (flags as
// edited), and whether Save is enabled.
struct StaffPasscodeState {
    bool initial = true;
    PermissionUserInfo info;
    bool haveUpdate = false;

    friend bool operator==(const StaffPasscodeState&, const StaffPasscodeState&) = default;
};
