/*
 * Tests the modifiers before the key itself, so Ctrl+1 gives nothing while 1 gives "1".
 */
#include "components/keypad_keys.h"

#include <QtCore/qnamespace.h>

QString keypadKeyFor(int key, int modifiers, const QString& erase, const QString& confirm) {
    // The number pad's own modifier is not in this mask, so its digits pass.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return {};
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return QString(QChar(u'0' + (key - Qt::Key_0)));
    }
    if (key == Qt::Key_Backspace) {
        return erase;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        return confirm;
    }
    return {};
}
