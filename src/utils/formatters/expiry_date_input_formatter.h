#pragma once

#include "utils/formatters/text_input_formatter.h"

// Month and year as MM/YY: the "/" follows the second month digit (a month above 12
// becomes 12), and deleting the "/" also deletes the second month digit.
class ExpiryDateInputFormatter : public TextInputFormatter {
public:
    EditValue formatEditUpdate(const EditValue& oldValue, const EditValue& newValue) const override;
};
