#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QList>

#include "core/base/cubit_mixin.h"
#include "models/notification/notification_dto.h"

struct NotificationState {
    Q_GADGET
    Q_PROPERTY(bool loading MEMBER isLoading)
    Q_PROPERTY(bool isFinished MEMBER isFinished)
    Q_PROPERTY(int unreadCount MEMBER unreadCount)
public:
    bool isLoading = false;
    // The last answer held 25 notifications or fewer, or the last fetch failed.
    bool isFinished = false;
    QList<NotificationDto> notifications;
    int unreadCount = 0;

    template <typename F>
    NotificationState copyWith(F&& change) const {
        NotificationState next = *this;
        change(next);
        return next;
    }

    friend bool operator==(const NotificationState&, const NotificationState&) = default;
};

// The identity whose notifications are read: the staff member for a staff login, else
// the shop.
struct NotificationIdentity {
    QString id;
    QString type;  // "provider" or "shop"
    static NotificationIdentity current();
};

// The application-wide list of in-app notifications and its unread count.
class NotificationCubit : public CubitMixin<NotificationState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application")
    Q_PROPERTY(NotificationState state READ state NOTIFY stateChanged)
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
public:
    explicit NotificationCubit(QObject* parent = nullptr);

    int unreadCount() const { return state().unreadCount; }
    bool isLoading() const { return state().isLoading; }

    // Loads the notifications of the current identity; the answer replaces the list, a
    // failure keeps it. An answer overtaken by a newer fetch is dropped. Never throws.
    QCoro::Task<> fetch(bool isRefresh = false);
    Q_INVOKABLE void refresh() { fetch(true); }
    // Marks it read and, when it names an appointment, opens that appointment's detail.
    QCoro::Task<> onOpenAppointmentView(NotificationDto notification);
    Q_INVOKABLE void openAt(int index);
    // Marks every notification of the fetched identity read.
    QCoro::Task<> allMarkedAsRead();
    Q_INVOKABLE void readAll() { allMarkedAsRead(); }
    // An empty, not-loading list with nothing unread (sign-out, shop change).
    Q_INVOKABLE void reset();

    // The push hooks of the desktop: nothing arrives.
    static QCoro::Task<QVariantMap> onMessageReceived();

private:
    void onReadMessage(const QString& messageId);
    QCoro::Task<> sendRead(QString messageId);

    quint64 m_generation = 0;
    NotificationIdentity m_fetchedIdentity;
};

// Opens the appointment of an audit record or notification as the detail sheet; the red
// toasts when it cannot be found or the request fails.
QCoro::Task<> openAppointmentDetail(QString appointmentId);
