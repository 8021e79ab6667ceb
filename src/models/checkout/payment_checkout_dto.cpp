/*
 * Turns one payment part into JSON and back. Reading checks both required keys before it fills a
 * struct, so a failed read throws and never returns a half-filled payment.
 */
#include "models/checkout/payment_checkout_dto.h"

#include "models/base/json_reader.h"

PaymentCheckoutDTO PaymentCheckoutDTO::fromJson(const QJsonObject& json) {
    const auto type = json_read::text(json, QStringLiteral("type"));
    if (!type) {
        throw JsonTypeError(QStringLiteral("type"), QStringLiteral("text"));
    }
    const auto amount = json_read::money(json, QStringLiteral("amount"));
    // `amount` and `type` are plain members with no unset state, so an empty result is an error
    // here, while `id` and `cardDigit` simply stay empty.
    if (!amount) {
        throw JsonTypeError(QStringLiteral("amount"), QStringLiteral("number"));
    }
    PaymentCheckoutDTO out;
    out.type = *type;
    out.amount = *amount;
    out.id = json_read::text(json, QStringLiteral("id"));
    out.cardDigit = json_read::text(json, QStringLiteral("cardDigit"));
    return out;
}

QJsonObject PaymentCheckoutDTO::toJson() const {
    QJsonObject out;
    out.insert(QStringLiteral("type"), type);
    out.insert(QStringLiteral("amount"), amount.toJson());
    json_write::putIfSet(out, QStringLiteral("id"), id);
    json_write::putIfSet(out, QStringLiteral("cardDigit"), cardDigit);
    return out;
}
