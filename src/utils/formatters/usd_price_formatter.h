#pragma once

#include <optional>

#include "utils/formatters/text_input_formatter.h"

// A money field typed as cents: 1234 shows as $12.34. The amount is a signed 64-bit count
// of cents; a digit that would not fit is refused and the field keeps its previous text.
class USDPriceFormatter : public TextInputFormatter {
public:
    // "$" and the digits read as cents in the pattern #,##0.00; the empty text when the
    // text has no digit; none when the amount does not fit a signed 64-bit count.
    static std::optional<QString> usdPriceFormat(const QString& text);

    // With the caret at the very start the proposed value is kept as it is, so that
    // clearing the field leaves it empty.
    EditValue formatEditUpdate(const EditValue& oldValue, const EditValue& newValue) const override;
};

// A money field of whole dollars: 1234 shows as $1,234.
class USDRoundPriceFormatter : public TextInputFormatter {
public:
    // "$" and the digits read as dollars in the pattern #,##0; empty without digits;
    // none when the amount does not fit a signed 64-bit count.
    static std::optional<QString> usdPriceFormat(const QString& text);

    EditValue formatEditUpdate(const EditValue& oldValue, const EditValue& newValue) const override;
};
