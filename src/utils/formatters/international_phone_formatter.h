#pragma once

#include "utils/formatters/text_input_formatter.h"

// Groups a national number as (123) 456-7890; digits after the tenth are dropped.
class InternationalPhoneFormatter : public TextInputFormatter {
public:
    static QString internationalPhoneFormat(const QString& text);

    EditValue formatEditUpdate(const EditValue& oldValue, const EditValue& newValue) const override;
};
