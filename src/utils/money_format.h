#pragma once

#include <QString>

// Amounts in dollars as the en_US locale writes them.
class DoubleExtenstion {
public:
    DoubleExtenstion() = delete;

    // "#,##0.00": 1234.5 gives 1,234.50.
    static QString currencyFormat(double value);
    // "#,###": rounded to a whole number, 1234.5 gives 1,235.
    static QString roundCurrencyFormat(double value);
};

class IntExt {
public:
    IntExt() = delete;

    // "#,###": 1200000 gives 1,200,000.
    static QString roundCurrencyFormat(qint64 value);
};
