#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "models/checkout/money.h"
#include "models/checkout/payment_checkout_dto.h"
#include "screens/checkout/payment_method_type.h"

// One part of a checkout's payment: cash or card, with the card's last four digits when
// they were entered. A new part gets a random id; a part read back keeps the server's.
struct PartPayment {
    PaymentMethodType method = PaymentMethodType::cash;
    QString id;
    std::optional<QString> last4;
    Money amount;

    // A new part with a fresh version-4 UUID.
    static PartPayment create(PaymentMethodType method, Money amount,
                              std::optional<QString> last4 = std::nullopt);
    // A copy with another amount; method, id and digits stay.
    PartPayment withAmount(Money newAmount) const;

    // The payment lines of a loaded checkout as parts, in order; lines without an id get
    // a new one.
    static QList<PartPayment> convertFromPaymentCheckout(
        const std::optional<QList<PaymentCheckoutDTO>>& lines);
    // The parts as payment lines: "type", "amount" and "cardDigit" when there are digits.
    static QList<PaymentCheckoutDTO> toPaymentCheckouts(const QList<PartPayment>& parts);
    // The sum of the parts' amounts.
    static Money total(const QList<PartPayment>& parts);

    // The summary row's title: "External Card [1234]" for a card part with digits, else
    // the method's title.
    QString title() const;

    friend bool operator==(const PartPayment&, const PartPayment&) = default;
};
