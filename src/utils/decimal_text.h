#pragma once

#include <QString>

// Exact decimal writing of numbers, shared by the amount formats.
namespace decimal_text {

// The value with exactly `decimals` fraction digits ("1234.50"), rounded from its exact
// binary value to the nearest, an exact tie away from zero: 0.125 gives 0.13, 2.675
// (stored slightly below) 2.67. A result of zero carries no minus sign. Non-finite
// values give "NaN", "∞" and "-∞".
QString fixed(double value, int decimals);

// Groups the whole part of a plain decimal text by thousands with ","
// ("-1234567.5" gives "-1,234,567.5").
QString groupThousands(const QString& plain);

}  // namespace decimal_text
