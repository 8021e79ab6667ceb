#pragma once

#include <QtQml/qqmlregistration.h>

#include "base/cubit_mixin.h"

struct NotificationState {
    Q_GADGET
    Q_PROPERTY(bool loading MEMBER loading)
    Q_PROPERTY(int unreadCount MEMBER unreadCount)
public:
    bool loading = false;
    int unreadCount = 0;

    friend bool operator==(const NotificationState&, const NotificationState&) = default;
};

// The application-wide list of in-app notifications and its unread count.
class NotificationCubit : public CubitMixin<NotificationState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application")
    Q_PROPERTY(NotificationState state READ state NOTIFY stateChanged)
public:
    explicit NotificationCubit(QObject* parent = nullptr);

    // An empty, not-loading list with nothing unread (sign-out).
    Q_INVOKABLE void reset();
};
