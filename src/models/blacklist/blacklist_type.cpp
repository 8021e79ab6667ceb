/*
 * Maps each blacklist type to its JSON text and its member name through one table, and maps JSON
 * text back by searching that table. The enum value is the row index in both directions.
 */
#include "models/blacklist/blacklist_type.h"

#include <array>

namespace {

struct TypeTraits {
    const char* name;
    const char* value;
};

// Rows must stand in the enum's order: a swapped row would give both texts of another type.
constexpr std::array<TypeTraits, 3> kTraits{{
    {"phone", "PHONE_NUMBER"},
    {"email", "EMAIL"},
    {"customerId", "CUSTOMER_ID"},
}};

const TypeTraits& traits(BlacklistType type) {
    return kTraits[static_cast<size_t>(type)];
}

}  // namespace

QString blacklistTypeValue(BlacklistType type) {
    return QString::fromLatin1(traits(type).value);
}

QString blacklistTypeName(BlacklistType type) {
    return QStringLiteral("BlacklistType.") + QString::fromLatin1(traits(type).name);
}

std::optional<BlacklistType> BlacklistTypeConverter::fromJson(const QJsonValue& value) {
    if (!value.isString()) {
        return std::nullopt;
    }
    const QString text = value.toString();
    for (size_t i = 0; i < kTraits.size(); ++i) {
        // Only the table's side is upper-cased, so "EMAIL" matches but "email" gives none.
        if (QString::fromLatin1(kTraits[i].value).toUpper() == text) {
            return static_cast<BlacklistType>(i);
        }
    }
    return std::nullopt;
}

QJsonValue BlacklistTypeConverter::toJson(std::optional<BlacklistType> type) {
    return type ? QJsonValue(blacklistTypeValue(*type)) : QJsonValue();
}
