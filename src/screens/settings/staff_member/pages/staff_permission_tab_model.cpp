/*
 * Replaces the passcode cubit whenever the member's id changes; m_made lets even an empty first id
 * create one.
 */
#include "screens/settings/staff_member/pages/staff_permission_tab_model.h"

StaffPermissionTabModel::~StaffPermissionTabModel() {
    if (m_cubit) {
        m_cubit->close();
    }
}

void StaffPermissionTabModel::setStaffId(const QString& staffId) {
    if (m_made && staffId == m_staffId) {
        return;
    }
    m_staffId = staffId;
    m_made = true;
    if (m_cubit) {
        m_cubit->close();
        // Deletion waits for the event loop, so bindings can move to the new cubit on cubitChanged
        // first.
        m_cubit.release()->deleteLater();
    }
    m_cubit = std::make_unique<StaffPasscodeCubit>(staffId);
    Q_EMIT cubitChanged();
}
