#pragma once

#include "utils/formatters/text_input_formatter.h"

// Keeps the digits of an Australian number, ungrouped and without a length limit.
class AustraliaPhoneFormatter : public TextInputFormatter {
public:
    static QString australiaPhoneFormat(const QString& text);

    EditValue formatEditUpdate(const EditValue& oldValue, const EditValue& newValue) const override;
};
