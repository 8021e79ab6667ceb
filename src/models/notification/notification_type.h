#pragma once

#include <QJsonValue>
#include <QString>
#include <optional>

// The kind of an in-app notification, in this order.
enum class NotificationType { create, providerCreate, edit, providerEdit, delete_, providerDelete };

// "ShopReceiveNewAppointment", ...
QString notificationTypeValue(NotificationType type);
// "Create", "Edit" or "Delete".
QString notificationTypeTitle(NotificationType type);
// "Created appointment", "Edited appointment" or "Cancelled appointment".
QString notificationTypeText(NotificationType type);

struct NotificationTypeConverter {
    // The first member whose JSON text equals the value exactly (case-sensitive); none
    // for a value that is not a text or matches no member.
    static std::optional<NotificationType> fromJson(const QJsonValue& value);
    // The member's JSON text; null for none.
    static QJsonValue toJson(std::optional<NotificationType> type);
};
