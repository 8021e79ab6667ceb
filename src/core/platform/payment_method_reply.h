#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

#include "models/payment_method/payment_method_dto.h"

// A tokenisation that did not give a card: no connection, a refusal by the provider,
// or an answer of the wrong shape. Its text never holds card data.
class PaymentProviderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace payment_method_reply {

// The form body of a tokenisation, members in the provider's order.
QByteArray formBody(const QString& cardNumber, const QString& cvc, const QString& expMonth,
                    const QString& expYear);

// "Basic " and the Base64 of the key followed by ":" (the key as user, no password).
QByteArray basicAuthorization(const QString& publishableKey);

// The saved-card record of a 2xx answer: "id", and "card" with "last4", "exp_month" and
// "exp_year". Throws PaymentProviderError for a body that is not of that shape.
PaymentMethodDTO read(const QByteArray& body);

// Overwrites the bytes of a buffer that held card data.
void wipe(QByteArray& bytes);
void wipe(QString& text);

}  // namespace payment_method_reply
