/*
 * Converts a shop between JSON and its typed record. Both directions expand one list of text
 * fields, so a name added there is read and written together, though the struct must declare the
 * member as well. The nested settings go through ShopMetadataModel instead.
 */
#include "models/shop/shop_model.h"

#include "models/base/json_reader.h"

// The shop's text fields, in declaration order.
#define SHOP_MODEL_TEXT_FIELDS(X) \
    X(id)                         \
    X(name)                       \
    X(alias)                      \
    X(avatar)                     \
    X(email)                      \
    X(phone)                      \
    X(phoneCode)                  \
    X(phoneNumber)                \
    X(address)                    \
    X(currency)                   \
    X(timezone)                   \
    X(timeOffset)                 \
    X(countryCode)                \
    X(stateCode)

ShopModel ShopModel::fromJson(const QJsonObject& json) {
    ShopModel out;
#define SHOP_MODEL_READ(member) out.member = json_read::text(json, QStringLiteral(#member));
    SHOP_MODEL_TEXT_FIELDS(SHOP_MODEL_READ)
#undef SHOP_MODEL_READ
    if (const auto settings = json_read::object(json, QStringLiteral("metadata"))) {
        // Runs only when the reader yields an object; otherwise `metadata` stays unset, which
        // differs from holding an empty settings record.
        out.metadata = ShopMetadataModel::fromJson(*settings);
    }
    return out;
}

QJsonObject ShopModel::toJson() const {
    QJsonObject out;
// The member's own name becomes the key, so renaming a member changes the JSON.
#define SHOP_MODEL_WRITE(member) out.insert(QStringLiteral(#member), json_write::value(member));
    SHOP_MODEL_TEXT_FIELDS(SHOP_MODEL_WRITE)
#undef SHOP_MODEL_WRITE
    out.insert(QStringLiteral("metadata"),
               metadata ? QJsonValue(metadata->toJson()) : QJsonValue());
    return out;
}
