#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

#include "models/checkout/money.h"

// One service line of a checkout. Prices are held in cents.
struct ProductCheckoutDTO {
    std::optional<Money> cost;           // the line's price
    std::optional<Money> discount;       // as entered: an amount or a percentage
    std::optional<Money> finalPrice;     // after the discount, never below 0
    std::optional<Money> modifiedPrice;  // the service's price when the line was added
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> productId;
    std::optional<QString> staffId;
    std::optional<QString> staffName;

    // Arguments of copyWith: a value given replaces, none keeps; the other fields are
    // always taken over.
    struct Changes {
        std::optional<Money> cost;
        std::optional<Money> discount;
        std::optional<Money> finalPrice;
        std::optional<QString> staffId;
        std::optional<QString> staffName;
    };

    static ProductCheckoutDTO fromJson(const QJsonObject& json);
    // Only the set fields.
    QJsonObject toJson() const;
    ProductCheckoutDTO copyWith(const Changes& changes) const;

    friend bool operator==(const ProductCheckoutDTO&, const ProductCheckoutDTO&) = default;
};

// Exclusive-or of the nine fields' hashes.
size_t qHash(const ProductCheckoutDTO& line, size_t seed = 0);
