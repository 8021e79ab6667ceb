/*
 * Keeps one time-off cubit per member for QML: setStaff ignores values that are not a StaffModel,
 * keeps the cubit while the service id stays the same, and otherwise closes it and builds another.
 */
#include "screens/settings/staff_member/cubits/time_off/time_off_tab_model.h"

TimeOffTabModel::~TimeOffTabModel() {
    if (m_cubit) {
        m_cubit->close();
    }
}

void TimeOffTabModel::setStaff(const QVariant& staff) {
    if (staff.metaType() != QMetaType::fromType<StaffModel>()) {
        return;
    }
    const StaffModel member = staff.value<StaffModel>();
    if (m_cubit && m_cubit->staffId() == member.staffId().value_or(QString())) {
        return;
    }
    m_staff = staff;
    if (m_cubit) {
        m_cubit->close();
        // Deletion waits for the event loop, so bindings can move to the new cubit before the old
        // one goes.
        m_cubit.release()->deleteLater();
    }
    m_cubit = std::make_unique<StaffTimeOffCubit>(member);
    Q_EMIT cubitChanged();
}
