#pragma once

#include <QJsonValue>
#include <QString>
#include <optional>

// The role of the person behind an audit event or a notification, in this order.
enum class RoleType {
    shopAdmin,
    admin,
    user,
    guest,
    anonymous,
    shopStaff,
    provider,
    receptionist,
    customer
};

// "ROLE_SHOP_ADMIN", ..., "STAFF", "RECEPTIONIST", ...
QString roleTypeValue(RoleType type);

struct RoleTypeConverter {
    // The first member whose JSON text equals the value exactly; none for a value that
    // is not a text or matches no member.
    static std::optional<RoleType> fromJson(const QJsonValue& value);
    // The member's JSON text; null for none.
    static QJsonValue toJson(std::optional<RoleType> type);
};
