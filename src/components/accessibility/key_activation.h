#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

// The keys that act on a focused control as a tap does: Space, Return and Enter.
// activates() takes the QML key event, marks it handled when it is one of them, and says
// whether the control should act (a held key acts once, not on every repeat).
class KeyActivation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    static bool isActivationKey(int key);
    Q_INVOKABLE static bool activates(QObject* keyEvent);
    // Whether the QML key event is a digit (the main row or the number pad) held with no
    // Ctrl, Alt or Meta: what a closed keypad field takes as its keypad's first key.
    Q_INVOKABLE static bool isDigit(QObject* keyEvent);
};
