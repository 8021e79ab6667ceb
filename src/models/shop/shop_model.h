#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

#include "models/shop/shop_metadata_model.h"

// One shop (tenant) as the tenant service returns it. A record built with no values is
// the empty shop that the session holds before a shop is chosen.
struct ShopModel {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> alias;
    std::optional<QString> avatar;
    std::optional<QString> email;
    std::optional<QString> phone;      // international form: "+", code, number
    std::optional<QString> phoneCode;  // "1", "61"; registration stores "+1"
    std::optional<QString> phoneNumber;
    std::optional<QString> address;
    std::optional<QString> currency;
    std::optional<QString> timezone;  // IANA zone name
    std::optional<QString> timeOffset;
    std::optional<QString> countryCode;
    std::optional<QString> stateCode;
    std::optional<ShopMetadataModel> metadata;

    // Every key as text, without coercion; "metadata" as the settings record. A wrong
    // JSON kind throws JsonTypeError.
    static ShopModel fromJson(const QJsonObject& json);
    // All 15 keys, unset fields as null.
    QJsonObject toJson() const;

    friend bool operator==(const ShopModel&, const ShopModel&) = default;
};
