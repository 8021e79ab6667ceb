/*
 * Sends a message and marks a conversation read, and returns both answers as raw JSON.
 */
#include "core/api/message/message_api_client.h"

#include "models/base/payload_readers.h"

namespace {

// An absent text becomes JSON null, which the query can drop; an empty text stays a string.
QJsonValue optional(const std::optional<QString>& text) {
    return text ? QJsonValue(*text) : QJsonValue();
}

}  // namespace

QCoro::Task<BaseResponse<QJsonValue>> MessageApiClient::sendMessage(QJsonObject body) const {
    RestRequest request{
        "POST", QStringLiteral("/messages/send"), {}, false, RequestBody::ofJson(body)};
    co_return co_await call(std::move(request), payload::Raw{});
}

// Both arguments have the same type, so swapping them still compiles; the id comes first here.
QCoro::Task<BaseResponse<QJsonValue>> MessageApiClient::readConversation(
    std::optional<QString> identityId, std::optional<QString> identityType) const {
    RestRequest request{"PATCH",
                        QStringLiteral("/conversations/read"),
                        {{QStringLiteral("identityType"), optional(identityType)},
                         {QStringLiteral("identityId"), optional(identityId)}},
                        true};
    co_return co_await call(std::move(request), payload::Raw{});
}
