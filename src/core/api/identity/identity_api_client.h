#pragma once

#include <QJsonObject>
#include <QJsonValue>

#include "core/api/rest_client.h"
#include "models/customer/customer_model.h"

// The REST client of customer identity.
// Base URL: Config::identityApiPlatformPlumeoAIURL().
class IdentityApiClient : public RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<BaseResponse<CustomerModel>> findCustomerById(QString customerId) const;
    // No data in the answer: no customer has that phone.
    QCoro::Task<BaseResponse<CustomerModel>> verifyCustomer(QString phone) const;
    QCoro::Task<BaseResponse<CustomerModel>> createCustomer(QJsonObject body) const;
    QCoro::Task<BaseResponse<QJsonValue>> editCustomer(QString customerId, QJsonObject body) const;
};
