/*
 * Reads and saves the shop's payment method and buys credits, three calls that share one base
 * path. Each builds a RestRequest and hands it to call with the reader for the payload it expects.
 */
#include "core/api/credit/credit_api_client.h"

#include "models/base/payload_readers.h"

namespace {

const QString kCharge = QStringLiteral("/credit/api/v3/charge");

}  // namespace

QCoro::Task<BaseResponse<PaymentMethodResDTO>> CreditApiClient::getPaymentMethod() const {
    RestRequest request{"GET", kCharge + QStringLiteral("/payment-method")};
    co_return co_await call(std::move(request), payload::Record<PaymentMethodResDTO>{});
}

// Saving uses the path that getPaymentMethod reads; only the HTTP method and the body differ.
QCoro::Task<BaseResponse<QJsonValue>> CreditApiClient::savePaymentMethod(
    PaymentMethodDTO card) const {
    // The fields are positional: the empty query and the false hold the places before the body.
    RestRequest request{"POST",
                        kCharge + QStringLiteral("/payment-method"),
                        {},
                        false,
                        RequestBody::ofJson(card.toJson())};
    co_return co_await call(std::move(request), payload::Raw{});
}

QCoro::Task<BaseResponse<QJsonValue>> CreditApiClient::charge(PaymentDTO payment) const {
    RestRequest request{"POST", kCharge, {}, false, RequestBody::ofJson(payment.toJson())};
    co_return co_await call(std::move(request), payload::Raw{});
}
