#pragma once

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QString>
#include <memory>

#include "core/api/review/review_api_client.h"
#include "models/base/base_response.h"

// Shared steps of the settings pages that save into the shop's settings record.
namespace settings_save {

// The stored "shopId", or the empty text.
QString shopId();
// A new tenant client from the locator, shared so that a request in flight keeps it.
std::shared_ptr<const ReviewApiClient> reviewClient();
// The shop update {"metadata": metadata}; the client lives until the answer.
QCoro::Task<BaseResponse<QJsonValue>> updateShopMetadata(
    std::shared_ptr<const ReviewApiClient> client, QString shopId, QJsonObject metadata);
// The call's answer; the client lives until it arrives.
template <typename T>
QCoro::Task<BaseResponse<T>> keepClient(std::shared_ptr<const ReviewApiClient> client,
                                        QCoro::Task<BaseResponse<T>> call) {
    auto answer = co_await std::move(call);
    client.reset();
    co_return answer;
}
// The dot loading overlay on (true) or off (false).
void dotLoading(bool on);

}  // namespace settings_save
