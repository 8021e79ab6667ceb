#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

#include "models/checkout/money.h"
#include "models/checkout/payment_checkout_dto.h"
#include "models/checkout/product_checkout_dto.h"

// The checkout of one appointment as the checkout service keeps it. Money in cents.
struct CheckoutDTO {
    std::optional<QString> appointmentId;
    std::optional<QString> customerId;
    std::optional<QList<ProductCheckoutDTO>> productCheckouts;
    std::optional<QString> status;  // "open", "payment" or "close"
    std::optional<QList<PaymentCheckoutDTO>> paymentCheckouts;
    std::optional<QString> id;
    std::optional<QDateTime> lastModifiedDate;
    std::optional<QDateTime> createDate;
    std::optional<Money> tip;
    std::optional<Money> subtotal;  // the lines' final prices less the points discount
    std::optional<Money> total;     // subtotal plus tip
    std::optional<qint64> ticketNumber;
    std::optional<qint64> pointToReward;  // points redeemed as a discount

    // Arguments of copyWith: a value given replaces, none keeps; `appointmentId`,
    // `customerId` and the two dates are always taken over.
    struct Changes {
        std::optional<QString> id;
        std::optional<QList<PaymentCheckoutDTO>> paymentCheckouts;
        std::optional<qint64> pointToReward;
        std::optional<QList<ProductCheckoutDTO>> productCheckouts;
        std::optional<QString> status;
        std::optional<Money> subtotal;
        std::optional<qint64> ticketNumber;
        std::optional<Money> tip;
        std::optional<Money> total;
    };

    // Dates are read strictly from ISO-8601 text; a wrong JSON kind anywhere, a date
    // that does not parse or a payment part without its type or amount throws
    // JsonTypeError.
    static CheckoutDTO fromJson(const QJsonObject& json);
    // Only the set fields; dates as the same instant in UTC with milliseconds and "Z".
    QJsonObject toJson() const;
    CheckoutDTO copyWith(const Changes& changes) const;
};
