#pragma once

#include "utils/formatters/text_input_formatter.h"

// Drops every white-space character of an edit; the caret keeps its place among the
// characters that stay.
class NoWhitespaceFormatter : public TextInputFormatter {
public:
    EditValue formatEditUpdate(const EditValue& oldValue, const EditValue& newValue) const override;
};
