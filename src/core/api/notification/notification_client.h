#pragma once

#include <QJsonObject>
#include <QJsonValue>

#include "core/api/rest_client.h"
#include "models/notification/notification_dto.h"

// The REST client of the notification gateway: in-app notifications.
// Base URL: Config::notificationUrl().
class NotificationClient : public RestClient {
public:
    using RestClient::RestClient;

    // The in-app notifications of a shop ("shop") or a staff member ("provider").
    QCoro::Task<BaseResponse<ResNotificationDto>> getNotification(QString identityId,
                                                                  QString identityType) const;
    // A GET that marks the message read.
    QCoro::Task<BaseResponse<QJsonValue>> readNotification(QString messageId) const;
    QCoro::Task<BaseResponse<QJsonValue>> markedReadAll(QJsonObject body) const;
};
