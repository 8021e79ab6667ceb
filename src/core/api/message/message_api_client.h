#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <optional>

#include "core/api/rest_client.h"

// The REST client of the AI assistant's conversation messages.
// Base URL: Config::messageUrl().
class MessageApiClient : public RestClient {
public:
    using RestClient::RestClient;

    // POST "/messages/send" {"identityType", "identityId", "identityName", "channel",
    // "message"}.
    QCoro::Task<BaseResponse<QJsonValue>> sendMessage(QJsonObject body) const;
    // PATCH "/conversations/read" with "identityType", "identityId"; absent values are not
    // sent.
    QCoro::Task<BaseResponse<QJsonValue>> readConversation(
        std::optional<QString> identityId, std::optional<QString> identityType) const;
};
