/*
 * Formats a phone number by rebuilding the whole text from its digits on each edit, so earlier
 * punctuation does not pile up and the old value is not needed.
 */
#include "utils/formatters/international_phone_formatter.h"

#include "utils/formatters/formatter_text.h"

QString InternationalPhoneFormatter::internationalPhoneFormat(const QString& text) {
    const QString digits = formatter_text::digitsOnly(text);
    const auto n = digits.size();
    if (n <= 3) {
        return digits;
    }
    // Punctuation appears only when a digit follows it: 123 stays bare, 1234 gives (123) 4 and
    // 1234567 gives (123) 456-7.
    QString result = QStringLiteral("(") + digits.left(3) + QStringLiteral(") ");
    if (n <= 6) {
        return result + digits.mid(3);
    }
    result += digits.mid(3, 3) + QLatin1Char('-');
    return result + (n <= 9 ? digits.mid(6) : digits.mid(6, 4));
}

EditValue InternationalPhoneFormatter::formatEditUpdate(const EditValue& /*oldValue*/,
                                                        const EditValue& newValue) const {
    return EditValue::atEnd(internationalPhoneFormat(newValue.text));
}
