/*
 * Filters before it cuts, so other characters use up none of the limit.
 */
#include "utils/formatters/digital_input_formatter.h"

#include <algorithm>

#include "utils/formatters/formatter_text.h"

EditValue DigitalInputFormatter::formatEditUpdate(const EditValue& /*oldValue*/,
                                                  const EditValue& newValue) const {
    // left() returns the whole string for a negative count, hence the floor of 0.
    const QString digits = formatter_text::digitsOnly(newValue.text).left(std::max(m_maxDigits, 0));
    EditValue result = EditValue::atEnd(digits);
    result.composing = newValue.composing;
    return result;
}
