#pragma once

#include "utils/formatters/text_input_formatter.h"

// Keeps the digits 0 to 9 only, at most maxDigits of them (the first ones).
class DigitalInputFormatter : public TextInputFormatter {
public:
    static constexpr int kDefaultMaxDigits = 4;

    explicit DigitalInputFormatter(int maxDigits = kDefaultMaxDigits) : m_maxDigits(maxDigits) {}

    // The caret goes to the end; the composing range is kept from the proposed value.
    EditValue formatEditUpdate(const EditValue& oldValue, const EditValue& newValue) const override;

    int maxDigits() const { return m_maxDigits; }

private:
    int m_maxDigits;
};
