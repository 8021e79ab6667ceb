/*
 * Looks up, creates and edits customers under one base path. Each method builds a RestRequest and
 * awaits call, which gets the reader for the payload. The lookups and the creation yield a
 * CustomerModel, while an edit yields the raw JSON value.
 */
#include "core/api/identity/identity_api_client.h"

#include "models/base/payload_readers.h"

namespace {

const QString kCustomers = QStringLiteral("/v3/identity/customers");

}  // namespace

QCoro::Task<BaseResponse<CustomerModel>> IdentityApiClient::findCustomerById(
    QString customerId) const {
    RestRequest request{"GET", kCustomers + QLatin1Char('/') + rest_path::param(customerId)};
    co_return co_await call(std::move(request), payload::Record<CustomerModel>{});
}

// The extra "/phone/" segment keeps this lookup apart from findCustomerById, which puts the id
// straight after the base path.
QCoro::Task<BaseResponse<CustomerModel>> IdentityApiClient::verifyCustomer(QString phone) const {
    RestRequest request{"GET", kCustomers + QStringLiteral("/phone/") + rest_path::param(phone)};
    co_return co_await call(std::move(request), payload::Record<CustomerModel>{});
}

QCoro::Task<BaseResponse<CustomerModel>> IdentityApiClient::createCustomer(QJsonObject body) const {
    RestRequest request{"POST", kCustomers, {}, false, RequestBody::ofJson(body)};
    co_return co_await call(std::move(request), payload::Record<CustomerModel>{});
}

// The path alone says which customer is changed; the body is sent as given, and the answer is not
// parsed into a CustomerModel.
QCoro::Task<BaseResponse<QJsonValue>> IdentityApiClient::editCustomer(QString customerId,
                                                                      QJsonObject body) const {
    RestRequest request{"PUT",
                        kCustomers + QLatin1Char('/') + rest_path::param(customerId),
                        {},
                        false,
                        RequestBody::ofJson(body)};
    co_return co_await call(std::move(request), payload::Raw{});
}
