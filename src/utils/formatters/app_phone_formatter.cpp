/*
 * Formats stored numbers and edits through one static routine: rawPhone yields the digits, the
 * given code, the text's prefix or the shop's code picks the country, and that country's formatter
 * writes the result. Whether oldValue is present tells an edit from a stored number, and
 * formatEditUpdate passes it only for a valid selection.
 */
#include "utils/formatters/app_phone_formatter.h"

#include "constants/data_constants.h"
#include "utils/email_string_ext.h"
#include "utils/formatters/australia_phone_formatter.h"
#include "utils/formatters/international_phone_formatter.h"
#include "utils/string_ext.h"

namespace {

constexpr qsizetype kNationalDigits = 10;
const QString kAustraliaPrefix = QStringLiteral("+61");

}  // namespace

QString AppPhoneFormatter::phoneFormat(const QString& text, const std::optional<QString>& phoneCode,
                                       const std::optional<QString>& oldValue) {
    QString digits = EmailStringExt::rawPhone(text);
    const bool refused = oldValue.has_value() && digits.size() > kNationalDigits;
    if (refused) {
        // Ten digits still pass; an eleventh brings back the old text's digits, which are then
        // formatted again below.
        digits = EmailStringExt::rawPhone(*oldValue);
    }

    bool australian = false;
    // A given code outranks the text's own prefix.
    if (phoneCode.has_value()) {
        australian = *phoneCode == QStringLiteral("61") || *phoneCode == kAustraliaPrefix;
    } else if (text.startsWith(kAustraliaPrefix)) {
        australian = true;
    } else if (text.startsWith(QStringLiteral("61"))) {
        // A bare "61" is a country code only in front of nine national digits; ten
        // digits starting with 61 are a United States number (area codes 612 to 619).
        australian = digits.size() == kNationalDigits + 1;
    }

    if (!oldValue.has_value()) {
        digits = StringExt::last10(digits);
    }

    const QString code = phoneCode.value_or(DataConstants::shopPhoneCode());
    // Without a given code, the shop's code 61 is enough to make a number with no prefix
    // Australian.
    if (code == QStringLiteral("61") || australian) {
        return AustraliaPhoneFormatter::australiaPhoneFormat(digits);
    }
    return InternationalPhoneFormatter::internationalPhoneFormat(digits);
}

EditValue AppPhoneFormatter::formatEditUpdate(const EditValue& oldValue,
                                              const EditValue& newValue) const {
    if (!newValue.selection.isValid()) {
        return EditValue::atEnd(phoneFormat(newValue.text, m_phoneCode));
    }
    return EditValue::atEnd(phoneFormat(newValue.text, m_phoneCode, oldValue.text));
}
