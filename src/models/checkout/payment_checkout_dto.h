#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

#include "models/checkout/money.h"

// One payment part of a checkout: "cash" or "card" and its amount in cents.
struct PaymentCheckoutDTO {
    QString type;
    Money amount;
    std::optional<QString> id;
    std::optional<QString> cardDigit;  // last four digits of the card, when entered

    // `type` must be a text and `amount` a number; a missing or mistyped one throws
    // JsonTypeError.
    static PaymentCheckoutDTO fromJson(const QJsonObject& json);
    // "type" and "amount" always, "id" and "cardDigit" when set.
    QJsonObject toJson() const;
};
