/*
 * Maps notification kinds to their JSON text, title and description through one table indexed by
 * the enum's numeric value. Reading searches the same table for the JSON text and casts the row's
 * position back to the kind, so both directions depend on rows and enum members keeping the same
 * order.
 */
#include "models/notification/notification_type.h"

#include <array>

namespace {

struct Traits {
    const char* value;
    const char* title;
    const char* text;
};

// Row i belongs to the member with value i: row 2 is `edit`. A new member needs its row at the
// matching position and a larger array size.
constexpr std::array<Traits, 6> kTraits{{
    {"ShopReceiveNewAppointment", "Create", "Created appointment"},
    {"ProviderReceiveNewAppointment", "Create", "Created appointment"},
    {"ShopReceiveRescheduleAppointment", "Edit", "Edited appointment"},
    {"ProviderReceiveRescheduleAppointment", "Edit", "Edited appointment"},
    {"ShopReceiveCancelAppointment", "Delete", "Cancelled appointment"},
    {"ProviderReceiveCancelAppointment", "Delete", "Cancelled appointment"},
}};

const Traits& traits(NotificationType type) {
    return kTraits[static_cast<size_t>(type)];
}

}  // namespace

QString notificationTypeValue(NotificationType type) {
    return QString::fromLatin1(traits(type).value);
}

QString notificationTypeTitle(NotificationType type) {
    return QString::fromLatin1(traits(type).title);
}

QString notificationTypeText(NotificationType type) {
    return QString::fromLatin1(traits(type).text);
}

std::optional<NotificationType> NotificationTypeConverter::fromJson(const QJsonValue& value) {
    if (!value.isString()) {
        return std::nullopt;
    }
    const QString text = value.toString();
    for (size_t i = 0; i < kTraits.size(); ++i) {
        if (text == QLatin1String(kTraits[i].value)) {
            // "ShopReceiveCancelAppointment" matches at i = 4, which is `delete_`.
            return static_cast<NotificationType>(i);
        }
    }
    return std::nullopt;
}

QJsonValue NotificationTypeConverter::toJson(std::optional<NotificationType> type) {
    return type ? QJsonValue(notificationTypeValue(*type)) : QJsonValue();
}
