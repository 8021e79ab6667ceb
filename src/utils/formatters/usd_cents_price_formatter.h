#pragma once

#include <optional>

#include "utils/formatters/text_input_formatter.h"

// A money field of dollars that keeps cents as typed: 1234.5 shows as $1,234.5, 25.40 as
// $25.40. One decimal point is kept, and at most two digits after it.
class USDCentsPriceFormatter : public TextInputFormatter {
public:
    // "$", the whole dollars grouped with ",", then the point and up to two digits when the
    // text has a point; the empty text without a digit; none when the dollars do not fit a
    // signed 64-bit count.
    static std::optional<QString> usdPriceFormat(const QString& text);

    // With the caret at the very start the proposed value is kept as it is, so that
    // clearing the field leaves it empty.
    EditValue formatEditUpdate(const EditValue& oldValue, const EditValue& newValue) const override;
};
