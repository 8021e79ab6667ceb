#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

#include "models/notification/notification_type.h"

// One in-app notification of a shop or a staff member.
struct NotificationDto {
    std::optional<QString> identityType;  // whom it is addressed to: a shop or a staff member
    std::optional<QString> identityId;
    std::optional<NotificationType> messageType;  // unknown texts give none
    std::optional<QString> content;               // the text shown to the user
    std::optional<qint64> createdAt;              // milliseconds since 1970-01-01 UTC
    std::optional<qint64> updatedAt;
    std::optional<QString> messageId;  // marks it read
    std::optional<QString> appointmentItemId;
    std::optional<QString> customerId;
    std::optional<QString> appointmentId;  // opened when the notification is tapped
    bool isRead = false;                   // null or absent reads as unread

    static NotificationDto fromJson(const QJsonObject& json);
    // Every key in field order; "messageType" as its JSON text.
    QJsonObject toJson() const;

    // A copy with every field kept and `isRead` set.
    NotificationDto copyWith(bool read) const;
    // The device-local time of `createdAt`; none without it.
    std::optional<QDateTime> notificationTime() const;

    friend bool operator==(const NotificationDto&, const NotificationDto&) = default;
};

// One answer of the notification service: counts and a page of notifications.
struct ResNotificationDto {
    std::optional<qint64> total;
    std::optional<qint64> readCount;
    std::optional<qint64> unreadCount;
    std::optional<QList<NotificationDto>> messages;

    static ResNotificationDto fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
