/*
 * Stores text and caret, ignoring equal values so write-backs cannot loop; each real change emits
 * its own signal, then `changed`.
 */
#include "screens/settings/widgets/setting_text_controller.h"

void SettingTextController::setText(const QString& text) {
    if (text == m_text) {
        return;
    }
    m_text = text;
    Q_EMIT textChanged();
    Q_EMIT changed();
}

void SettingTextController::setCursorPosition(int position) {
    if (position == m_cursor) {
        return;
    }
    m_cursor = position;
    Q_EMIT cursorPositionChanged();
    Q_EMIT changed();
}
