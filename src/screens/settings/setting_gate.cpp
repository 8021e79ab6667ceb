#include "screens/settings/setting_gate.h"

#if __has_include("screens/staff_passcode_to_action/staff_passcode_to_action.h")
#include "screens/staff_passcode_to_action/staff_passcode_to_action.h"

void settingGate(std::function<void()> action, StaffPermissionType permission) {
    StaffPasscodeToAction::verifyPasscode(std::move(action), permission);
}
#else
#include "constants/data_constants.h"
#include "utils/dialog_utils.h"

// Until the passcode gate is part of the build: protected entries open only while the
// shop does not ask for passcodes.
void settingGate(std::function<void()> action, StaffPermissionType) {
    if (DataConstants::shopMetdata.isPasscodeEnabled.value_or(false)) {
        DialogUtils::showFailedToast(QStringLiteral("You don't have permission"));
        return;
    }
    action();
}
#endif
