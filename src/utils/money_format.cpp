/*
 * Writes amounts with grouped thousands: doubles are first fixed to two or no decimals, while
 * integers are grouped directly.
 */
#include "utils/money_format.h"

#include "utils/decimal_text.h"

QString DoubleExtenstion::currencyFormat(double value) {
    return decimal_text::groupThousands(decimal_text::fixed(value, 2));
}

QString DoubleExtenstion::roundCurrencyFormat(double value) {
    return decimal_text::groupThousands(decimal_text::fixed(value, 0));
}

QString IntExt::roundCurrencyFormat(qint64 value) {
    return decimal_text::groupThousands(QString::number(value));
}
