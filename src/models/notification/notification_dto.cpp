/*
 * Reads and writes notifications and the page that holds them, key by key. The page's reader and
 * writer pass each list item to the notification's own, and "messageType" goes through a separate
 * converter that gives none for an unknown text instead of failing. The copy and the local time
 * are worked out from a record already read and leave it unchanged.
 */
#include "models/notification/notification_dto.h"

#include <QJsonArray>

#include "models/base/json_reader.h"

NotificationDto NotificationDto::fromJson(const QJsonObject& json) {
    NotificationDto out;
    out.identityType = json_read::text(json, QStringLiteral("identityType"));
    out.identityId = json_read::text(json, QStringLiteral("identityId"));
    // An absent key gives an undefined value here. That is not a string, so the converter returns
    // none, just as it does for null.
    out.messageType =
        NotificationTypeConverter::fromJson(json.value(QStringLiteral("messageType")));
    out.content = json_read::text(json, QStringLiteral("content"));
    out.createdAt = json_read::integer(json, QStringLiteral("createdAt"));
    out.updatedAt = json_read::integer(json, QStringLiteral("updatedAt"));
    out.messageId = json_read::text(json, QStringLiteral("messageId"));
    out.appointmentItemId = json_read::text(json, QStringLiteral("appointmentItemId"));
    out.customerId = json_read::text(json, QStringLiteral("customerId"));
    out.appointmentId = json_read::text(json, QStringLiteral("appointmentId"));
    // Null and absent become false at this point, so a record read from either is written back by
    // `toJson` with false, not null.
    out.isRead = json_read::boolean(json, QStringLiteral("isRead")).value_or(false);
    return out;
}

QJsonObject NotificationDto::toJson() const {
    QJsonObject out;
    out.insert(QStringLiteral("identityType"), json_write::value(identityType));
    out.insert(QStringLiteral("identityId"), json_write::value(identityId));
    out.insert(QStringLiteral("messageType"), NotificationTypeConverter::toJson(messageType));
    out.insert(QStringLiteral("content"), json_write::value(content));
    out.insert(QStringLiteral("createdAt"), json_write::value(createdAt));
    out.insert(QStringLiteral("updatedAt"), json_write::value(updatedAt));
    out.insert(QStringLiteral("messageId"), json_write::value(messageId));
    out.insert(QStringLiteral("appointmentItemId"), json_write::value(appointmentItemId));
    out.insert(QStringLiteral("customerId"), json_write::value(customerId));
    out.insert(QStringLiteral("appointmentId"), json_write::value(appointmentId));
    out.insert(QStringLiteral("isRead"), isRead);
    return out;
}

NotificationDto NotificationDto::copyWith(bool read) const {
    NotificationDto out = *this;
    out.isRead = read;
    return out;
}

std::optional<QDateTime> NotificationDto::notificationTime() const {
    if (!createdAt) {
        return std::nullopt;
    }
    // The count is taken as UTC first and only then moved to local time. For example, 3600000 is
    // 01:00 UTC on the first day of 1970, which a device two hours ahead gets as 03:00. A
    // `createdAt` of 0 counts as set and gives the epoch itself.
    return QDateTime::fromMSecsSinceEpoch(*createdAt, Qt::UTC).toLocalTime();
}

ResNotificationDto ResNotificationDto::fromJson(const QJsonObject& json) {
    ResNotificationDto out;
    out.total = json_read::integer(json, QStringLiteral("total"));
    out.readCount = json_read::integer(json, QStringLiteral("readCount"));
    out.unreadCount = json_read::integer(json, QStringLiteral("unreadCount"));
    out.messages = json_read::list<NotificationDto>(json, QStringLiteral("messages"),
                                                    &NotificationDto::fromJson);
    return out;
}

QJsonObject ResNotificationDto::toJson() const {
    QJsonObject out;
    out.insert(QStringLiteral("total"), json_write::value(total));
    out.insert(QStringLiteral("readCount"), json_write::value(readCount));
    out.insert(QStringLiteral("unreadCount"), json_write::value(unreadCount));
    // An unset list is written as null and an empty one as [], so the receiver can tell "no list"
    // from "no notifications".
    if (messages) {
        QJsonArray items;
        for (const NotificationDto& m : *messages) {
            items.append(m.toJson());
        }
        out.insert(QStringLiteral("messages"), items);
    } else {
        out.insert(QStringLiteral("messages"), QJsonValue());
    }
    return out;
}
