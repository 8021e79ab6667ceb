#pragma once

#include <QDate>

#include "models/base/field_table.h"

// A saved card as the credit service keeps it: the payment provider's token with the
// card's last four digits and expiry. Never the card number or its security code.
#define PAYMENT_METHOD_DTO_FIELDS(F)                  \
    F(Text, name, "name", Null)                       \
    F(Text, cardNumber, "cardNumber", Null)           \
    F(Bool, autoRecharge, "autoRecharge", Null)       \
    F(Text, last4, "last4", Null)                     \
    F(Text, paymentMethodId, "paymentMethodId", Null) \
    F(Text, brand, "brand", Null)                     \
    F(Text, country, "country", Null)                 \
    F(Int, expMonth, "expMonth", Null)                \
    F(Int, expYear, "expYear", Null)                  \
    F(Int, latestChargeAmount, "latestChargeAmount", Null)

struct PaymentMethodDTO {
    PAYMENT_METHOD_DTO_FIELDS(PLUMEO_FIELD_MEMBER)

    static PaymentMethodDTO fromJson(const QJsonObject& json);
    // All ten keys, unset values as null.
    QJsonObject toJson() const;

    // The first day of the expiry month, or none without month or year.
    std::optional<QDate> expiryDate() const;
    // A copy with `autoRecharge` and `latestChargeAmount` set exactly as given.
    PaymentMethodDTO copyWith(std::optional<bool> autoRecharge,
                              std::optional<int> latestChargeAmount) const;

    friend bool operator==(const PaymentMethodDTO&, const PaymentMethodDTO&) = default;
};
size_t qHash(const PaymentMethodDTO& r, size_t seed = 0);

// The credit service's list of saved cards.
struct PaymentMethodResDTO {
    std::optional<QList<PaymentMethodDTO>> paymentMethods;

    // "paymentMethods" must be a list of objects when present.
    static PaymentMethodResDTO fromJson(const QJsonObject& json);
};
