#pragma once

#include <optional>

#include "utils/formatters/text_input_formatter.h"

// The phone field's formatter and the one routine that turns a stored phone number into
// its displayed form: ten national digits grouped as (123) 456-7890, or the bare digits
// of an Australian number.
class AppPhoneFormatter : public TextInputFormatter {
public:
    explicit AppPhoneFormatter(std::optional<QString> phoneCode = std::nullopt)
        : m_phoneCode(std::move(phoneCode)) {}

    // Without oldValue: the display form of a stored number, from its last ten digits.
    // With oldValue (an edit): a number of more than ten digits is refused and the
    // previous number is kept.
    static QString phoneFormat(const QString& text,
                               const std::optional<QString>& phoneCode = std::nullopt,
                               const std::optional<QString>& oldValue = std::nullopt);

    // A value set by program code (no selection) is shown from its last ten digits, so a
    // stored number of more than ten digits never empties the field.
    EditValue formatEditUpdate(const EditValue& oldValue, const EditValue& newValue) const override;

    const std::optional<QString>& phoneCode() const { return m_phoneCode; }

private:
    std::optional<QString> m_phoneCode;
};
