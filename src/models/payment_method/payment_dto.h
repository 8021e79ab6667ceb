#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// The body of a credit purchase with a saved card.
struct PaymentDTO {
    QString paymentMethodId;
    double amount = 0;  // the package price in cents
    std::optional<bool> autoRecharge;

    // {"paymentMethodId", "amount", "autoRecharge"}; an unset autoRecharge as null.
    QJsonObject toJson() const;
};
