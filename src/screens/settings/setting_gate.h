#pragma once

#include <functional>

#include "models/permission/staff_permission_type.h"

// The permission and passcode gate in front of the settings menu's protected entries:
// runs the action when the gate lets it.
void settingGate(std::function<void()> action, StaffPermissionType permission);
