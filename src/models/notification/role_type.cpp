/*
 * Links roles to their JSON texts through one array in the enum's order: writing indexes it,
 * reading searches it and casts the position back.
 */
#include "models/notification/role_type.h"

#include <array>

namespace {

// Moving or adding an entry needs the same change in `RoleType`: "STAFF" at index 5 is what makes
// it `shopStaff`.
constexpr std::array<const char*, 9> kValues{
    "ROLE_SHOP_ADMIN", "ROLE_ADMIN",    "ROLE_USER",    "ROLE_GUEST",    "ROLE_ANONYMOUS",
    "STAFF",           "ROLE_PROVIDER", "RECEPTIONIST", "ROLE_CUSTOMER",
};

}  // namespace

QString roleTypeValue(RoleType type) {
    return QString::fromLatin1(kValues[static_cast<size_t>(type)]);
}

std::optional<RoleType> RoleTypeConverter::fromJson(const QJsonValue& value) {
    if (!value.isString()) {
        return std::nullopt;
    }
    const QString text = value.toString();
    for (size_t i = 0; i < kValues.size(); ++i) {
        if (text == QLatin1String(kValues[i])) {
            return static_cast<RoleType>(i);
        }
    }
    return std::nullopt;
}

QJsonValue RoleTypeConverter::toJson(std::optional<RoleType> type) {
    return type ? QJsonValue(roleTypeValue(*type)) : QJsonValue();
}
