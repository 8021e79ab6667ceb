#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QList>

#include "models/staff/staff_model.h"

// Staff members as list rows. Roles: staffId (the member's `id`), name (the full name),
// avatar (the picture address, empty for none), staff (the StaffModel itself).
// A list with the same ids in the same order changes rows in place; any other change
// resets the rows (a shop's staff list is short).
class StaffListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of StaffMemberCubit")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { IdRole = Qt::UserRole + 1, NameRole, AvatarRole, StaffRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(m_rows.size()); }
    const QList<StaffModel>& rows() const { return m_rows; }
    void setRows(const QList<StaffModel>& rows);
    // The member of a row, for QML handing it back to C++.
    Q_INVOKABLE QVariant staffAt(int row) const;

Q_SIGNALS:
    void countChanged();

private:
    QList<StaffModel> m_rows;
};
