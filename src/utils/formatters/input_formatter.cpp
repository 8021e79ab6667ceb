/*
 * Turns a kind and its settings, which QML may change at run time, into one concrete formatter and
 * passes edits on to it. A setter that sees a new value stores it and calls rebuild, which
 * replaces the formatter and emits the one signal the properties share. The constructor rebuilds
 * too, so formatEditUpdate has a formatter from the start.
 */
#include "utils/formatters/input_formatter.h"

#include "utils/formatters/app_phone_formatter.h"
#include "utils/formatters/australia_phone_formatter.h"
#include "utils/formatters/case_text_formatters.h"
#include "utils/formatters/credit_card_number_formatter.h"
#include "utils/formatters/digital_input_formatter.h"
#include "utils/formatters/expiry_date_input_formatter.h"
#include "utils/formatters/international_phone_formatter.h"
#include "utils/formatters/no_whitespace_formatter.h"
#include "utils/formatters/percent_formatter.h"
#include "utils/formatters/usd_cents_price_formatter.h"
#include "utils/formatters/usd_price_formatter.h"

// The digit limit must be set before rebuild can read it, and its default comes from a class the
// header does not include. The rebuild makes the UpperCase formatter, so m_formatter is not null
// when the first edit comes.
InputFormatter::InputFormatter(QObject* parent)
    : QObject(parent), m_maxDigits(DigitalInputFormatter::kDefaultMaxDigits) {
    rebuild();
}

// Defined here because unique_ptr needs the complete TextInputFormatter to delete it, and the
// header only forward declares that type.
InputFormatter::~InputFormatter() = default;

void InputFormatter::setKind(Kind kind) {
    // Writing the same kind again stops here, so it neither replaces the formatter nor emits
    // changed.
    if (m_kind == kind) {
        return;
    }
    m_kind = kind;
    rebuild();
}

void InputFormatter::setPhoneCode(const QVariant& phoneCode) {
    if (m_phoneCode == phoneCode) {
        return;
    }
    m_phoneCode = phoneCode;
    // Rebuilds whatever the kind is, though only AppPhone reads the code. A code set before the
    // kind is kept and used once the kind becomes AppPhone.
    rebuild();
}

void InputFormatter::setMaxDigits(int maxDigits) {
    if (m_maxDigits == maxDigits) {
        return;
    }
    m_maxDigits = maxDigits;
    rebuild();
}

EditValue InputFormatter::formatEditUpdate(const EditValue& oldValue,
                                           const EditValue& newValue) const {
    return m_formatter->formatEditUpdate(oldValue, newValue);
}

void InputFormatter::rebuild() {
    switch (m_kind) {
        case Kind::AppPhone: {
            std::optional<QString> code;
            // An undefined or null value from QML leaves the code as nullopt, not as the empty
            // string that toString would give.
            if (m_phoneCode.isValid() && !m_phoneCode.isNull()) {
                code = m_phoneCode.toString();
            }
            m_formatter = std::make_unique<AppPhoneFormatter>(code);
            break;
        }
        case Kind::InternationalPhone:
            m_formatter = std::make_unique<InternationalPhoneFormatter>();
            break;
        case Kind::AustraliaPhone:
            m_formatter = std::make_unique<AustraliaPhoneFormatter>();
            break;
        case Kind::CreditCardNumber:
            m_formatter = std::make_unique<CreditCardNumberFormatter>();
            break;
        case Kind::ExpiryDate:
            m_formatter = std::make_unique<ExpiryDateInputFormatter>();
            break;
        case Kind::Digital:
            m_formatter = std::make_unique<DigitalInputFormatter>(m_maxDigits);
            break;
        case Kind::UpperCase:
            m_formatter = std::make_unique<UpperCaseTextFormatter>();
            break;
        case Kind::LowerCase:
            m_formatter = std::make_unique<LowerCaseTextFormatter>();
            break;
        case Kind::USDPrice:
            m_formatter = std::make_unique<USDPriceFormatter>();
            break;
        case Kind::USDRoundPrice:
            m_formatter = std::make_unique<USDRoundPriceFormatter>();
            break;
        case Kind::USDCentsPrice:
            m_formatter = std::make_unique<USDCentsPriceFormatter>();
            break;
        case Kind::Percent:
            m_formatter = std::make_unique<PercentFormatter>();
            break;
        case Kind::NoWhitespace:
            m_formatter = std::make_unique<NoWhitespaceFormatter>();
            break;
    }
    // Emitted once the new formatter is in place, so a slot that formats at once already uses it.
    Q_EMIT changed();
}
