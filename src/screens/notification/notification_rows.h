#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QPointer>

#include "screens/notification/notification_cubit.h"

// The notification list over the app-wide holder. A read changes its row in place; a new
// list replaces the rows.
class NotificationRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NotificationCubit* cubit READ cubit WRITE setCubit NOTIFY cubitChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
public:
    enum Role {
        UnreadRole = Qt::UserRole + 1,  // the blue dot shows
        IconRole,                       // the kind's icon asset; "" for an unknown kind
        TimeRole,                       // "yyyy-MM-dd | HH:mm:ss" in the shop's zone
        LabelRole,                      // the kind's label and ": "
        ContentRole,                    // the trimmed content, as plain text
        RichRole,                       // label in bold then content, both escaped
    };

    explicit NotificationRows(QObject* parent = nullptr);

    NotificationCubit* cubit() const { return m_cubit.data(); }
    void setCubit(NotificationCubit* cubit);
    bool loading() const { return m_cubit && m_cubit->state().isLoading; }
    int count() const { return static_cast<int>(m_shown.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void cubitChanged();
    void changed();

private:
    void follow();

    QPointer<NotificationCubit> m_cubit;
    QList<NotificationDto> m_shown;
};
