#pragma once

#include <QString>

#include "utils/formatters/text_input_formatter.h"

// Edits as a text field proposes them: the caret after the changed text.
namespace edits {

inline EditValue caretAt(const QString& text, int caret) {
    return {text, EditSelection::collapsed(caret), {}};
}

// Typing text at the end of the field.
inline EditValue typed(const TextInputFormatter& f, const QString& before, const QString& text) {
    const QString proposed = before + text;
    return f.formatEditUpdate(EditValue::atEnd(before),
                              caretAt(proposed, static_cast<int>(proposed.size())));
}

// Backspace at the end of the field.
inline EditValue backspaced(const TextInputFormatter& f, const QString& before) {
    const QString proposed = before.chopped(1);
    return f.formatEditUpdate(EditValue::atEnd(before),
                              caretAt(proposed, static_cast<int>(proposed.size())));
}

// Typing each character in turn into an empty field; the text it ends with.
inline QString typedOneByOne(const TextInputFormatter& f, const QString& keys) {
    QString text;
    for (const QChar key : keys) {
        text = typed(f, text, QString(key)).text;
    }
    return text;
}

// A value set by program code: empty previous value, no selection.
inline EditValue programSet(const TextInputFormatter& f, const QString& text) {
    return f.formatEditUpdate(EditValue{}, EditValue::programSet(text));
}

}  // namespace edits
