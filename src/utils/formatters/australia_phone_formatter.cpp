/*
 * Reduces the text to its digits in a static function that edits and direct callers share; the old
 * value plays no part.
 */
#include "utils/formatters/australia_phone_formatter.h"

#include "utils/formatters/formatter_text.h"

QString AustraliaPhoneFormatter::australiaPhoneFormat(const QString& text) {
    return formatter_text::digitsOnly(text);
}

EditValue AustraliaPhoneFormatter::formatEditUpdate(const EditValue& /*oldValue*/,
                                                    const EditValue& newValue) const {
    return EditValue::atEnd(australiaPhoneFormat(newValue.text));
}
