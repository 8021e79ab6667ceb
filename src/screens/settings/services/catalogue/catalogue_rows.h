#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QPointer>

#include "screens/settings/services/catalogue/setting_service_cubit.h"

// The catalogue as one flat list of rows: each group's category row, its service rows
// and its "Add new service" row. It also decides what a drag may do: which rows can be
// dragged, when the service rows hide, and what a drop moves.
class CatalogueRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SettingServiceCubit* cubit READ cubit WRITE setCubit NOTIFY cubitChanged)
    // The phone's list: its first category cannot be dragged.
    Q_PROPERTY(bool phone READ phone WRITE setPhone NOTIFY phoneChanged)
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)
public:
    enum class Kind { Category, Service, AddService };
    Q_ENUM(Kind)
    enum Role {
        KindRole = Qt::UserRole + 1,  // Kind of the row
        NameRole,                     // the category's or service's name ("" when none)
        GroupRole,                    // the group's index in the catalogue
        ServiceRole,                  // the service's index in its group; -1 for other rows
        SelectableRole,               // a category row with an id; every service row
        SelectedRole,                 // drawn as the tablet's selection
        HiddenRole,                   // a service row while a category is dragged
    };

    struct Row {
        Kind kind;
        int group;
        int service;
    };

    explicit CatalogueRows(QObject* parent = nullptr);

    SettingServiceCubit* cubit() const { return m_cubit.data(); }
    void setCubit(SettingServiceCubit* cubit);
    bool phone() const { return m_phone; }
    void setPhone(bool phone);
    bool dragging() const { return m_dragRow >= 0; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    const QList<Row>& rows() const { return m_rows; }
    // The rows of a catalogue's groups, as the list shows them.
    static QList<Row> rowsOf(const QList<ServiceCategoryDTO>& groups);

    // Starts dragging a row; false when it cannot be dragged. Dragging a category other
    // than the first hides every service row until the drag ends.
    Q_INVOKABLE bool beginDrag(int row);
    // Drops the dragged row before the row `row` of the list (the row under the drop
    // point; rowCount for the end); moves
    // the category or service as the rules allow (behind the read-only guard) and ends
    // the drag.
    Q_INVOKABLE void drop(int row);
    Q_INVOKABLE void cancelDrag();

Q_SIGNALS:
    void cubitChanged();
    void phoneChanged();
    void draggingChanged();

private:
    void rebuild();
    void endDrag();
    void setHideServices(bool hide);

    QPointer<SettingServiceCubit> m_cubit;
    bool m_phone = false;
    bool m_hideServices = false;
    int m_dragRow = -1;
    QList<Row> m_rows;
};
