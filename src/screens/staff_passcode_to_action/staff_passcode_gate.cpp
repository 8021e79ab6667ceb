/*
 * Runs the passcode gate for a permission named in QML and reports the result as a signal, allowed
 * or cancelled; a refused or dropped run emits neither.
 */
#include "screens/staff_passcode_to_action/staff_passcode_gate.h"

#include <QPointer>

#include "core/logging/app_logger.h"
#include "screens/staff_passcode_to_action/staff_passcode_to_action.h"

void StaffPasscodeGate::setPermission(const QString& permission) {
    if (permission != m_permission) {
        m_permission = permission;
        Q_EMIT permissionChanged();
    }
}

void StaffPasscodeGate::request() {
    const auto type = staffPermissionTypeFromName(m_permission);
    if (!type) {
        logWarn(QStringLiteral("unknown gate permission"),
                {{QStringLiteral("permission"), m_permission}});
        return;
    }
    // The callbacks can run after a wait, when this element may be gone, hence the guarded
    // pointer.
    QPointer<StaffPasscodeGate> self(this);
    StaffPasscodeToAction::verifyPasscode(
        [self] {
            if (self) {
                Q_EMIT self->allowed();
            }
        },
        *type,
        [self] {
            if (self) {
                Q_EMIT self->cancelled();
            }
        },
        this);
}
