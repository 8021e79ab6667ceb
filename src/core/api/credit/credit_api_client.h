#pragma once

#include <QJsonValue>

#include "core/api/rest_client.h"
#include "models/payment_method/payment_dto.h"
#include "models/payment_method/payment_method_dto.h"

// The REST client of text-message credits: saved cards and credit purchases (on the platform's base
// URL). Base URL: Config::apiPlatformPlumeoAIURL(). A saved card is the payment provider's token
// with its last four digits and expiry, never the card number.
class CreditApiClient : public RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<BaseResponse<PaymentMethodResDTO>> getPaymentMethod() const;
    QCoro::Task<BaseResponse<QJsonValue>> savePaymentMethod(PaymentMethodDTO card) const;
    QCoro::Task<BaseResponse<QJsonValue>> charge(PaymentDTO payment) const;
};
