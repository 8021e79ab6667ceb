#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

#include "models/checkout/checkout_dto.h"
#include "models/customer/customer_model.h"
#include "models/customer/visit_customer_model.h"
#include "screens/checkout/discount_type.h"
#include "screens/checkout/part_payment.h"

// What the checkout screen shows of one appointment's checkout. Not value-compared:
// every emission counts as a change.
struct CheckoutState {
    std::optional<VisitCustomerModel> visitData;
    std::optional<CheckoutDTO> checkout;
    std::optional<CustomerModel> customer;
    bool isLoading = false;
    // The discount entered for each line (by line id) since the record was loaded.
    std::optional<QHash<QString, LineDiscount>> productDiscountMap;
    QList<PartPayment> partPayments;
    Money pointsDiscount;  // never more than the lines' total
    int convertPoints = 0;

    template <typename F>
    CheckoutState copyWith(F&& change) const {
        CheckoutState next = *this;
        change(next);
        return next;
    }

    // The lines' final prices added up (an absent price counts as 0).
    Money linesTotal() const;
    // 0 without a record or lines; else the lines' total less the points discount, never
    // below 0.
    Money subtotal() const;
    // The record's status contains "close".
    bool isCompletedPayment() const;
    // The record's status text, empty when absent.
    QString status() const;
};
