#pragma once

#include "utils/formatters/text_input_formatter.h"

// A whole percentage from 1 to 100, written with a trailing "%". Deleting the "%"
// deletes the last digit with it; 0 and text without any digit are refused.
class PercentFormatter : public TextInputFormatter {
public:
    // The digits of the text followed by "%"; the empty text when it has no digit.
    static QString percentFormat(const QString& text);

    EditValue formatEditUpdate(const EditValue& oldValue, const EditValue& newValue) const override;
};
