#pragma once

#include <QJsonObject>
#include <QJsonValue>

#include "models/customer/customer_model.h"
#include "screens/services/api/rest_client.h"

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
