#pragma once

#include "models/base/field_table.h"

// A new shop's registration and its answer (which names the new shop in `shopId`).
#define REGISTER_SHOP_DTO_FIELDS(F) \
    F(Text, id, "id", Skip)         \
    F(Text, email, "email", Skip)   \
    F(Text, name, "name", Skip)     \
    F(Text, shopId, "shopId", Skip)

struct RegisterShopDTO {
    REGISTER_SHOP_DTO_FIELDS(PLUMEO_FIELD_MEMBER)

    static RegisterShopDTO fromJson(const QJsonObject& json);
    // "id", "email", "name", "shopId", each only when set.
    QJsonObject toJson() const;

    friend bool operator==(const RegisterShopDTO&, const RegisterShopDTO&) = default;
};
size_t qHash(const RegisterShopDTO& r, size_t seed = 0);
