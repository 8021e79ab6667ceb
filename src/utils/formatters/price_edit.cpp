/*
 * Chooses between the typed, the old and the formatted value of a price edit, with the price
 * pattern supplied by the caller.
 */
#include "utils/formatters/price_edit.h"

namespace price_edit {

EditValue formatPrice(const EditValue& oldValue, const EditValue& newValue, PriceFormat format) {
    if (newValue.selection.baseOffset == 0) {
        return newValue;
    }
    const std::optional<QString> shown = format(newValue.text);
    if (!shown) {
        return oldValue;
    }
    EditValue result = EditValue::atEnd(*shown);
    // atEnd builds a new value, so the composing range has to be carried over from the edit.
    result.composing = newValue.composing;
    return result;
}

}  // namespace price_edit
