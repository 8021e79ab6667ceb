/*
 * Passes the action and its permission on to the staff passcode check.
 */
#include "screens/settings/setting_gate.h"

#include "screens/staff_passcode_to_action/staff_passcode_to_action.h"

void settingGate(std::function<void()> action, StaffPermissionType permission) {
    StaffPasscodeToAction::verifyPasscode(std::move(action), permission);
}
