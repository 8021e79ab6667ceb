/*
 * Supplies the stateless rules behind the user-name fields: tab titles, dial-code entries, phone
 * formatting and the name sent at sign-in. Formatting and joining are separate steps, so
 * signInUserName keeps whatever spacing the text already has.
 */
#include "screens/login/login_by.h"

#include <QVariantMap>

#include "models/shop/phone_countries.h"
#include "utils/formatters/australia_phone_formatter.h"
#include "utils/formatters/international_phone_formatter.h"

namespace {

const QString kAustralia = QStringLiteral("+61");

}  // namespace

QString LoginFormRules::title(LoginBy by) {
    return by == LoginBy::phone ? QStringLiteral("Phone") : QStringLiteral("Email");
}

QStringList LoginFormRules::tabTitles() {
    return {title(LoginBy::phone), title(LoginBy::email)};
}

QVariantList LoginFormRules::countryEntries() {
    QVariantList out;
    for (const auto& country : countries()) {
        QVariantMap entry;
        for (auto it = country.cbegin(); it != country.cend(); ++it) {
            entry.insert(it.key(), it.value());
        }
        // A flag F with code "+61" gets the label "F +61"; this key is added to the copy, after
        // the country's own keys.
        entry.insert(QStringLiteral("label"), country.value(QStringLiteral("flag")) +
                                                  QLatin1Char(' ') +
                                                  country.value(QStringLiteral("code")));
        out.append(entry);
    }
    return out;
}

// An index other than 0 or 1 is refused, so 0 to 2 gives false.
bool LoginFormRules::switchesTab(int current, int tapped) {
    return current != tapped && (tapped == 0 || tapped == 1);
}

bool LoginFormRules::isDigitsOnly(const QString& dialCode) {
    return dialCode == kAustralia;
}

QString LoginFormRules::formatPhone(const QString& dialCode, const QString& text) {
    return isDigitsOnly(dialCode) ? AustraliaPhoneFormatter::australiaPhoneFormat(text)
                                  : InternationalPhoneFormatter::internationalPhoneFormat(text);
}

// Tab 0 with "+61" and "412345678" gives "+61412345678"; other tab values return the text
// unchanged.
QString LoginFormRules::signInUserName(int loginBy, const QString& dialCode, const QString& text) {
    return loginBy == static_cast<int>(LoginBy::phone) ? dialCode + text : text;
}
