#pragma once

#include "utils/formatters/text_input_formatter.h"

// Upper-cases the text; keeps the selection and drops an input method's composing range.
class UpperCaseTextFormatter : public TextInputFormatter {
public:
    EditValue formatEditUpdate(const EditValue& oldValue, const EditValue& newValue) const override;
};

// Lower-cases the text; keeps the selection and the composing range.
class LowerCaseTextFormatter : public TextInputFormatter {
public:
    EditValue formatEditUpdate(const EditValue& oldValue, const EditValue& newValue) const override;
};
