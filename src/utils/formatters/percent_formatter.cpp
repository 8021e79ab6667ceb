#include "utils/formatters/percent_formatter.h"

#include "utils/formatters/formatter_text.h"

namespace {

constexpr qint64 kMaxPercent = 100;
const QString kFullPercent = QStringLiteral("100%");

// The digits as a number; -1 without digits; above 100 when too long to read.
qint64 readPercent(const QString& digits) {
    if (digits.isEmpty()) {
        return -1;
    }
    bool ok = false;
    const qint64 n = digits.toLongLong(&ok);
    return ok ? n : kMaxPercent + 1;
}

}  // namespace

QString PercentFormatter::percentFormat(const QString& text) {
    const QString digits = formatter_text::digitsOnly(text);
    return digits.isEmpty() ? QString() : digits + QLatin1Char('%');
}

EditValue PercentFormatter::formatEditUpdate(const EditValue& oldValue,
                                             const EditValue& newValue) const {
    const QString digits = formatter_text::digitsOnly(newValue.text);
    const qint64 n = readPercent(digits);
    if (newValue.selection.baseOffset == 0) {
        return newValue;
    }
    // A percentage of 0 cannot be entered, and a stray character without any digit
    // must not turn into a value: both keep the previous text.
    if (n == 0 || digits.isEmpty()) {
        return oldValue;
    }
    if (n > kMaxPercent) {
        return EditValue::atEnd(kFullPercent);
    }
    // Text typed over a selection replaced it: the "%" went with the selection, it was
    // not deleted on its own.
    const bool replacedSelection =
        oldValue.selection.isValid() && !oldValue.selection.isCollapsed();
    if (newValue.text.contains(QLatin1Char('%')) || oldValue.text.isEmpty() || replacedSelection) {
        EditValue result = EditValue::atEnd(percentFormat(newValue.text));
        result.composing = newValue.composing;
        return result;
    }
    // The "%" was deleted: the digit before it goes with it.
    return EditValue::atEnd(percentFormat(digits.chopped(1)));
}
