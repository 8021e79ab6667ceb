/*
 * Feeds one list of staff members to views. New lists come in through setRows, which signals as
 * little as it can, so that views keep their delegates when a reload brings the same members.
 */
#include "screens/settings/staff_member/cubits/staff_member/staff_list_model.h"

int StaffListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant StaffListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size()) {
        return {};
    }
    const StaffModel& s = m_rows.at(index.row());
    switch (role) {
        case IdRole:
            return s.id.value_or(QString());
        case NameRole:
            return s.getFullName();
        case AvatarRole:
            return s.avatar.value_or(QString());
        case StaffRole:
            return QVariant::fromValue(s);
        default:
            return {};
    }
}

QHash<int, QByteArray> StaffListModel::roleNames() const {
    return {{IdRole, "staffId"}, {NameRole, "name"}, {AvatarRole, "avatar"}, {StaffRole, "staff"}};
}

void StaffListModel::setRows(const QList<StaffModel>& rows) {
    // Sizes are compared first, which keeps at(i) inside both lists. With a, b held, a new b, a
    // resets, while a, b with only b renamed signals row 1 alone.
    bool sameIds = rows.size() == m_rows.size();
    for (qsizetype i = 0; sameIds && i < rows.size(); ++i) {
        sameIds = rows.at(i).id == m_rows.at(i).id;
    }
    if (sameIds) {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (!(rows.at(i) == m_rows.at(i))) {
                m_rows[i] = rows.at(i);
                Q_EMIT dataChanged(index(static_cast<int>(i)), index(static_cast<int>(i)));
            }
        }
        // No countChanged is needed here, since equal ids mean an equal count.
        return;
    }
    beginResetModel();
    m_rows = rows;
    endResetModel();
    Q_EMIT countChanged();
}

// A row out of range gives an invalid QVariant, which QML sees as undefined.
QVariant StaffListModel::staffAt(int row) const {
    return row >= 0 && row < m_rows.size() ? QVariant::fromValue(m_rows.at(row)) : QVariant();
}
