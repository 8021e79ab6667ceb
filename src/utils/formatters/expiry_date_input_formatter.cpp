/*
 * Tells typing from deleting by the text's length before and after the edit; other edits keep
 * their text.
 */
#include "utils/formatters/expiry_date_input_formatter.h"

namespace {
constexpr int kMaxMonth = 12;
}

EditValue ExpiryDateInputFormatter::formatEditUpdate(const EditValue& oldValue,
                                                     const EditValue& newValue) const {
    const QString& text = newValue.text;
    if (text.size() == 2 && oldValue.text.size() == 1) {
        bool ok = false;
        int month = text.toInt(&ok);
        // Text that is no number counts as 0 and stays as typed before the slash.
        if (!ok) {
            month = 0;
        }
        const QString shown = month <= kMaxMonth ? text : QString::number(kMaxMonth);
        return EditValue::atEnd(shown + QLatin1Char('/'));
    }
    // Deleting the slash of "12/" leaves "12", which becomes "1".
    if (text.size() == 2 && oldValue.text.size() == 3) {
        return EditValue::atEnd(text.left(1));
    }
    return EditValue::atEnd(text);
}
