#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>

#include "screens/settings/services/service_detail/staff_provide.h"

// The staff picker's rows. A tick changes its row in place; a new list replaces them.
//   staffId   the member's id
//   name      `fullName`, empty when absent
//   avatar    the picture's address, empty when absent
//   selected  the tick
class SelectStaffListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the staff picker")
public:
    enum Role { StaffIdRole = Qt::UserRole + 1, NameRole, AvatarRole, SelectedRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setStaffs(const QList<StaffProvide>& staffs);

private:
    QList<StaffProvide> m_staffs;
};
