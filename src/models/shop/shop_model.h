#pragma once

#include <QString>
#include <optional>

#include "models/shop/shop_metadata_model.h"

// The shop record. Only what the session values read is here so far.
struct ShopModel {
    std::optional<QString> id;
    std::optional<QString> phoneCode;
    std::optional<ShopMetadataModel> metadata;

    friend bool operator==(const ShopModel&, const ShopModel&) = default;
};
