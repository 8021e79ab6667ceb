/*
 * Reads QML key events through their properties to tell activation keys and plain digits apart.
 */
#include "components/accessibility/key_activation.h"

#include <QVariant>

bool KeyActivation::isActivationKey(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool KeyActivation::activates(QObject* keyEvent) {
    if (!keyEvent || !isActivationKey(keyEvent->property("key").toInt())) {
        return false;
    }
    // Repeats are accepted too, so a held key counts as handled while only its first press acts.
    keyEvent->setProperty("accepted", true);
    return !keyEvent->property("isAutoRepeat").toBool();
}

bool KeyActivation::isDigit(QObject* keyEvent) {
    if (!keyEvent) {
        return false;
    }
    const int key = keyEvent->property("key").toInt();
    // Shift and the keypad modifier are not in the mask, so number pad digits pass.
    const int held = keyEvent->property("modifiers").toInt() &
                     (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return key >= Qt::Key_0 && key <= Qt::Key_9 && held == 0;
}
