#include "utils/text_editing_controller.h"

TextEditingController::TextEditingController(QObject* parent) : QObject(parent) {}

void TextEditingController::setText(const QString& text) {
    if (text == m_text) {
        return;
    }
    m_text = text;
    // A text set by program code places the caret at its end.
    m_selectionStart = m_selectionEnd = static_cast<int>(m_text.size());
    Q_EMIT textChanged();
    Q_EMIT selectionChanged();
}

void TextEditingController::selectAll() {
    m_selectionStart = 0;
    m_selectionEnd = static_cast<int>(m_text.size());
    Q_EMIT selectionChanged();
}
