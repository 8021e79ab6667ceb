#pragma once

#include <QJsonValue>
#include <QString>
#include <optional>

// The kind of a group of blocked values, in this order.
enum class BlacklistType { phone, email, customerId };

// The member's JSON text ("PHONE_NUMBER", "EMAIL", "CUSTOMER_ID").
QString blacklistTypeValue(BlacklistType type);
// "BlacklistType." followed by the member's name.
QString blacklistTypeName(BlacklistType type);

struct BlacklistTypeConverter {
    // The first member whose JSON text, upper-cased, equals the value exactly; none for
    // a value that is not a text or matches no member.
    static std::optional<BlacklistType> fromJson(const QJsonValue& value);
    // The member's JSON text as it is; null for none.
    static QJsonValue toJson(std::optional<BlacklistType> type);
};
