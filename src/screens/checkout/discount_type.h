#pragma once

#include <QString>

#include "models/checkout/money.h"

// How a line's discount was entered: a percentage of its cost or an amount in dollars.
enum class DiscountType { percent, price };

// One line's entered discount: its kind and the number typed (percent or dollars).
struct LineDiscount {
    DiscountType type = DiscountType::percent;
    double value = 0;

    friend bool operator==(const LineDiscount&, const LineDiscount&) = default;
};

namespace discount_type {
// "%" or "$".
QString sign(DiscountType type);
// The price left after the discount, in whole cents and never below zero. A percentage
// is taken of the cost and rounded to the cent, half away from zero (12.5 % off $19.99
// leaves $17.49).
Money apply(Money cost, const LineDiscount& discount);
}  // namespace discount_type
