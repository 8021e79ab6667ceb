/*
 * Lists in-app notifications and marks them read, one by one or all together. The listing is
 * parsed into a record, while both marking calls return raw JSON.
 */
#include "core/api/notification/notification_client.h"

#include "models/base/payload_readers.h"

namespace {

const QString kMessages = QStringLiteral("/api/v3/notification/messages");

}  // namespace

// The channel is fixed, so callers choose only whose notifications they get. "success" stands
// where readNotification puts a message id.
QCoro::Task<BaseResponse<ResNotificationDto>> NotificationClient::getNotification(
    QString identityId, QString identityType) const {
    RestRequest request{"GET",
                        kMessages + QStringLiteral("/success"),
                        {{QStringLiteral("identityId"), identityId},
                         {QStringLiteral("identityType"), identityType},
                         {QStringLiteral("channel"), QStringLiteral("in-app")}}};
    co_return co_await call(std::move(request), payload::Record<ResNotificationDto>{});
}

// Since this GET changes state, it must not be issued just to look at a message.
QCoro::Task<BaseResponse<QJsonValue>> NotificationClient::readNotification(
    QString messageId) const {
    RestRequest request{"GET", kMessages + QLatin1Char('/') + rest_path::param(messageId)};
    co_return co_await call(std::move(request), payload::Raw{});
}

QCoro::Task<BaseResponse<QJsonValue>> NotificationClient::markedReadAll(QJsonObject body) const {
    RestRequest request{
        "POST", kMessages + QStringLiteral("/read-all"), {}, false, RequestBody::ofJson(body)};
    co_return co_await call(std::move(request), payload::Raw{});
}
