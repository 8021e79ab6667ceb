/*
 * Derives the amounts and status the checkout shows from an optional record, so a missing record,
 * line list, price or status reads as zero or empty text.
 */
#include "screens/checkout/checkout_state.h"

#include <algorithm>

Money CheckoutState::linesTotal() const {
    Money sum;
    if (checkout && checkout->productCheckouts) {
        for (const ProductCheckoutDTO& line : *checkout->productCheckouts) {
            sum += line.finalPrice.value_or(Money());
        }
    }
    return sum;
}

Money CheckoutState::subtotal() const {
    if (!checkout || !checkout->productCheckouts || checkout->productCheckouts->isEmpty()) {
        return Money();
    }
    const Money lines = linesTotal();
    // A $30.00 points discount on $20.00 of lines is capped at $20.00 and leaves $0.00.
    return lines - std::min(pointsDiscount, lines);
}

bool CheckoutState::isCompletedPayment() const {
    return status().contains(QStringLiteral("close"));
}

QString CheckoutState::status() const {
    return checkout && checkout->status ? *checkout->status : QString();
}
