/*
 * Serves a flat list of rows to a view and, when given a new list, works out the smallest notice
 * that fits: a reset if the ids or their order changed, otherwise a signal for each row that
 * differs.
 */
#include "screens/settings/staff_member/cubits/staff_service/staff_service_rows_model.h"

#include <QVariantMap>

int StaffServiceRowsModel::rowCount(const QModelIndex& parent) const {
    // Rows have no children, so a valid parent gets zero.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant StaffServiceRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size()) {
        return {};
    }
    const Row& r = m_rows.at(index.row());
    switch (role) {
        case IdRole:
            return r.id;
        case NameRole:
            return r.name;
        case DetailRole:
            return r.detail;
        case IsActiveRole:
            return r.isActive;
        // Hands out the whole row as one map, for delegates that read modelData.
        case ModelDataRole:
            return QVariantMap{{QStringLiteral("id"), r.id},
                               {QStringLiteral("name"), r.name},
                               {QStringLiteral("detail"), r.detail},
                               {QStringLiteral("isActive"), r.isActive}};
        default:
            return {};
    }
}

QHash<int, QByteArray> StaffServiceRowsModel::roleNames() const {
    return {{IdRole, "id"},
            {NameRole, "name"},
            {DetailRole, "detail"},
            {IsActiveRole, "isActive"},
            {ModelDataRole, "modelData"}};
}

void StaffServiceRowsModel::setRows(QList<Row> rows) {
    bool sameIds = rows.size() == m_rows.size();
    for (qsizetype i = 0; sameIds && i < rows.size(); ++i) {
        sameIds = rows.at(i).id == m_rows.at(i).id;
    }
    // A reset makes views rebuild their rows, so it is kept for lists with other ids, as after a
    // search.
    if (!sameIds) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        return;
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Marking one of fifty rows sends one signal, and the other rows are left alone.
        if (!(rows.at(i) == m_rows.at(i))) {
            m_rows[i] = rows.at(i);
            const QModelIndex at = index(static_cast<int>(i));
            Q_EMIT dataChanged(at, at);
        }
    }
}
