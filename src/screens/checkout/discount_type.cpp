/*
 * Turns an entered discount into the price left; a percentage that is not finite, or dollars that
 * cannot be converted, take nothing off.
 */
#include "screens/checkout/discount_type.h"

#include <cmath>

namespace discount_type {

QString sign(DiscountType type) {
    return type == DiscountType::percent ? QStringLiteral("%") : QStringLiteral("$");
}

Money apply(Money cost, const LineDiscount& discount) {
    qint64 off = 0;
    if (discount.type == DiscountType::price) {
        off = Money::fromDollars(discount.value).value_or(Money()).cents();
    } else if (std::isfinite(discount.value)) {
        // 12.5 % of 1999 cents is 249.875, so 250 come off.
        off = std::llround(static_cast<double>(cost.cents()) * discount.value / 100.0);
    }
    const qint64 left = cost.cents() - off;
    return Money::fromCents(left < 0 ? 0 : left);
}

}  // namespace discount_type
