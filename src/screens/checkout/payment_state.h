#pragma once

#include <QList>
#include <optional>

#include "screens/checkout/part_payment.h"

// The payment page's parts and what is owed. Money in cents.
struct PaymentState {
    QList<PartPayment> partPayments;
    Money total;  // subtotal plus tip
    bool isLoading = false;
    // The method shown busy while the checkout is being completed.
    std::optional<PaymentMethodType> completedMethod;

    PaymentState withTotal(Money t) const {
        PaymentState next = *this;
        next.total = t;
        return next;
    }
    PaymentState withParts(QList<PartPayment> parts) const {
        PaymentState next = *this;
        next.partPayments = std::move(parts);
        return next;
    }

    Money paidValue() const { return PartPayment::total(partPayments); }
    // What is still owed; negative when more was paid than the total.
    Money remaining() const { return total - paidValue(); }

    friend bool operator==(const PaymentState&, const PaymentState&) = default;
};
