#pragma once

#include <QString>

// The ways a part of a checkout is paid, in the order the payment page offers them.
enum class PaymentMethodType { cash, card };

namespace payment_method_type {
// "Cash" or "External Card".
QString title(PaymentMethodType type);
// "cash" or "card".
QString wireText(PaymentMethodType type);
// "card" gives card; any other text (or none) gives cash.
PaymentMethodType fromWire(const QString& text);
}  // namespace payment_method_type
