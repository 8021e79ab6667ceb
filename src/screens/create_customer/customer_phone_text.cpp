/*
 * Turns a stored number into the text a view may show. Both display overloads end in the same
 * hidden() check, which reads the global session data at every call, so the result follows the
 * role and shop settings of that moment.
 */
#include "screens/create_customer/customer_phone_text.h"

#include "constants/data_constants.h"
#include "utils/email_string_ext.h"
#include "utils/formatters/app_phone_formatter.h"
#include "utils/string_extension.h"

namespace customer_phone {

bool hidden() {
    return DataConstants::role == QStringLiteral("Staff") || DataConstants::isReadOnly() ||
           DataConstants::shopMetdata.isHideCustomerPhone.value_or(false);
}

QString display(const QString& number, const QString& phoneCode) {
    if (hidden()) {
        // The mask works on the rawPhone() form of the number, so phoneCode plays no part here.
        return StringExtension::phoneHidden(EmailStringExt::rawPhone(number));
    }
    return AppPhoneFormatter::phoneFormat(
        number, phoneCode.isEmpty() ? std::nullopt : std::optional<QString>(phoneCode));
}

QString display(const CustomerModel& customer) {
    return display(customer.phoneNumber.value_or(QString()),
                   customer.phoneCode.value_or(QString()));
}

}  // namespace customer_phone
