#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

#include "models/payment_method/payment_method_dto.h"

// Card tokenisation at the payment provider. The card number and security code go only
// to the provider, on a short-lived network manager of their own (none of the shared
// client's headers, interceptors or console log); only the returned token, last four
// digits and expiry are kept by the rest of the application.
class StripePaymentApi {
public:
    // The publishable key of the current environment ("dev": the test-mode key).
    static QString publicKey();

    // Tokenises a card (number without spaces, security code, month "MM", year "20YY").
    // Gives the saved-card record, or none on any failure (logged as
    // "stripe createPaymentMethod failed"); never throws. The number and code are not
    // logged and the copies held here are wiped when it ends.
    static QCoro::Task<std::optional<PaymentMethodDTO>> createPaymentMethod(QString cardNumber,
                                                                            QString cvc,
                                                                            QString expMonth,
                                                                            QString expYear);
};
