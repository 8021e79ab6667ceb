/*
 * Reduces a phone text to digits and tests how a text begins, using patterns that are compiled
 * once and then reused.
 */
#include "utils/email_string_ext.h"

#include <QRegularExpression>

#include "constants/data_constants.h"

QString EmailStringExt::rawPhone(const QString& text) {
    static const QString australia = QStringLiteral("+61");
    QString phone = text;
    // The code must go while its plus sign still marks it: "+61 412 345 678" gives 412345678.
    if (phone.startsWith(australia)) {
        phone.remove(australia);
    } else {
        phone.remove(QLatin1Char('+') + DataConstants::shopPhoneCode());
    }
    static const QRegularExpression notDigit(QStringLiteral("[^0-9]"));
    phone.remove(notDigit);
    return phone;
}

bool EmailStringExt::emailValid(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("\\A[a-zA-Z0-9.!#$%&'*+,\\-/=?^_`{|}~]+@[a-zA-Z0-9]+\\.[a-zA-Z]+"));
    return pattern.match(text).hasMatch();
}
