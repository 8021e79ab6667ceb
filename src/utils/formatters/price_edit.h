#pragma once

#include <QString>
#include <optional>

#include "utils/formatters/edit_value.h"

namespace price_edit {

// A price text's shown form; none when the text cannot be a price (it overflows).
using PriceFormat = std::optional<QString> (*)(const QString&);

// The edit step the price fields share: an edit at the field's start stays as typed, any
// other shows the formatted price with the caret at its end, and a text that is no price
// keeps the old value.
EditValue formatPrice(const EditValue& oldValue, const EditValue& newValue, PriceFormat format);

}  // namespace price_edit
