#pragma once

#include <QString>

// Small text steps the formatters share.
namespace formatter_text {

// The characters 0 to 9 of the text, in order.
QString digitsOnly(const QString& text);

// Digits with "," between groups of three, as the en_US number patterns write them.
QString groupThousands(const QString& digits);

}  // namespace formatter_text
