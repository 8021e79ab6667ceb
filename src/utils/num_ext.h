#pragma once

#include <QString>

class NumExt {
public:
    NumExt() = delete;

    // Thousands grouped by "," without decimals ("#,###"): 1000 gives 1,000, -1234 gives
    // -1,234. Used for counts of text-message credits.
    static QString currency(qint64 value);
};

class DoubleExt {
public:
    DoubleExt() = delete;

    // Rounded to two decimals from the exact binary value, an exact tie away from zero:
    // 0.125 gives 0.13, 2.675 (stored slightly below) 2.67, 10.005 (slightly above) 10.01.
    // Payment amounts are compared and stored after this rounding.
    static double toPrecision(double value);
};
