/*
 * Requests /verify with the phone as its only parameter and returns the decoded answer.
 */
#include "core/api/user/user_api_client.h"

QCoro::Task<QJsonValue> UserApiClient::getOtp(QString phone) const {
    RestRequest request{"GET", QStringLiteral("/verify"), {{QStringLiteral("phone"), phone}}};
    co_return co_await fetchValue(std::move(request));
}
