#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

// The phone services rows. Roles: id (the service id), name, detail (duration and price
// line), isActive (the mark); modelData gives all four as a map. A new list with the same
// ids in the same order changes rows in place, so a tapped mark keeps the scroll position.
class StaffServiceRowsModel : public QAbstractListModel {
    Q_OBJECT
public:
    struct Row {
        QString id;
        QString name;
        QString detail;
        bool isActive = false;
        friend bool operator==(const Row&, const Row&) = default;
    };
    enum Roles { IdRole = Qt::UserRole + 1, NameRole, DetailRole, IsActiveRole, ModelDataRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setRows(QList<Row> rows);
    const QList<Row>& rows() const { return m_rows; }

private:
    QList<Row> m_rows;
};
