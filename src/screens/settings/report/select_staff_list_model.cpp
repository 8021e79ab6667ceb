/*
 * Offers the staff entries to a view as roles and keeps updates small. setStaffs receives the full
 * list each time, compares it with the stored rows, and either resets the model or reports just
 * the changed ticks.
 */
#include "screens/settings/report/select_staff_list_model.h"

int SelectStaffListModel::rowCount(const QModelIndex& parent) const {
    // A flat list has no children, so a valid parent counts 0 rows.
    return parent.isValid() ? 0 : static_cast<int>(m_staffs.size());
}

QVariant SelectStaffListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_staffs.size()) {
        return {};
    }
    const StaffProvide& entry = m_staffs.at(index.row());
    switch (role) {
        case StaffIdRole:
            return entry.id();
        case NameRole:
            return entry.staff.fullName.value_or(QString());
        case AvatarRole:
            return entry.staff.avatar.value_or(QString());
        case SelectedRole:
            return entry.isProvide;
        default:
            return {};
    }
}

QHash<int, QByteArray> SelectStaffListModel::roleNames() const {
    return {{StaffIdRole, "staffId"},
            {NameRole, "name"},
            {AvatarRole, "avatar"},
            {SelectedRole, "selected"}};
}

void SelectStaffListModel::setStaffs(const QList<StaffProvide>& staffs) {
    bool sameMembers = staffs.size() == m_staffs.size();
    // Compared by position, so the same members in another order also count as a new list.
    for (qsizetype i = 0; sameMembers && i < staffs.size(); ++i) {
        sameMembers = staffs[i].staff == m_staffs[i].staff;
    }
    if (!sameMembers) {
        beginResetModel();
        m_staffs = staffs;
        endResetModel();
        return;
    }
    // With 20 rows and one tick flipped, a single dataChanged for SelectedRole goes out, where a
    // reset would make the view rebuild its rows.
    for (qsizetype i = 0; i < staffs.size(); ++i) {
        if (staffs[i].isProvide != m_staffs[i].isProvide) {
            m_staffs[i] = staffs[i];
            const QModelIndex at = index(static_cast<int>(i));
            Q_EMIT dataChanged(at, at, {SelectedRole});
        }
    }
}
