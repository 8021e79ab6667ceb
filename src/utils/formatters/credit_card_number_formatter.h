#pragma once

#include "utils/formatters/text_input_formatter.h"

// Writes a card number in groups of four characters separated by one blank. It neither
// filters nor limits; the card field puts a digits filter and a length limit before it.
class CreditCardNumberFormatter : public TextInputFormatter {
public:
    EditValue formatEditUpdate(const EditValue& oldValue, const EditValue& newValue) const override;
};
