/*
 * Maps a payment method to its title and to the text of a payment line, and back. wireText() and
 * fromWire() must agree on "card", or a card part reads back as cash.
 */
#include "screens/checkout/payment_method_type.h"

namespace payment_method_type {

QString title(PaymentMethodType type) {
    return type == PaymentMethodType::card ? QStringLiteral("External Card")
                                           : QStringLiteral("Cash");
}

QString wireText(PaymentMethodType type) {
    return type == PaymentMethodType::card ? QStringLiteral("card") : QStringLiteral("cash");
}

PaymentMethodType fromWire(const QString& text) {
    return text == QStringLiteral("card") ? PaymentMethodType::card : PaymentMethodType::cash;
}

}  // namespace payment_method_type
