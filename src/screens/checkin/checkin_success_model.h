#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "screens/checkin/checkin_cubit.h"

// The success screen's return: once, a set time after the screen starts (5 s), the kiosk
// forgets the customer and starts again on an empty phone screen. Nothing runs when the
// screen is gone by then; the back action is refused.
class CheckinSuccessModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CheckinCubit* cubit READ cubit WRITE setCubit NOTIFY cubitChanged)
public:
    explicit CheckinSuccessModel(QObject* parent = nullptr);

    CheckinCubit* cubit() const { return m_cubit; }
    // Setting the holder starts the wait.
    void setCubit(CheckinCubit* cubit);
    // The screen cannot be left with the back action.
    Q_INVOKABLE static bool onBack() { return false; }

    static int returnDelayMs();
    // Tests shorten the wait (5000 by default; below 0 restores it).
    static void setReturnDelayMs(int ms);

Q_SIGNALS:
    void cubitChanged();

private:
    QPointer<CheckinCubit> m_cubit;
    QTimer m_timer;
};
