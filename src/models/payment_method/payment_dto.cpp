/*
 * Builds the purchase body, in which `paymentMethodId` and `amount` are written even when still at
 * their defaults.
 */
#include "models/payment_method/payment_dto.h"

#include "models/base/json_reader.h"

QJsonObject PaymentDTO::toJson() const {
    return QJsonObject{{QStringLiteral("paymentMethodId"), paymentMethodId},
                       {QStringLiteral("amount"), amount},
                       {QStringLiteral("autoRecharge"), json_write::value(autoRecharge)}};
}
