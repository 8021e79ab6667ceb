/*
 * Describes a service's details once, as a table that supplies the members and JSON conversion of
 * a comparable, hashable value type, which `ServiceModel` holds as `metadata`.
 */
#pragma once

#include "models/base/field_table.h"

// A service's details block: price, buffer time, picture.
#define PRODUCT_METADATA_FIELDS(F)            \
    F(Text, alias, "alias", Null)             \
    F(Real, time, "time", Null)               \
    F(Real, cost, "cost", Null)               \
    F(Int, bufferTime, "bufferTime", Null)    \
    F(Text, costPostfix, "costPostfix", Null) \
    F(Text, image, "image", Null)             \
    F(Bool, showApproximate, "showApproximate", Null)

struct ProductMetadata {
    PRODUCT_METADATA_FIELDS(PLUMEO_FIELD_MEMBER)

    static ProductMetadata fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    PLUMEO_COPY_WITH(ProductMetadata)

    friend bool operator==(const ProductMetadata&, const ProductMetadata&) = default;
};
// Must stay in step with `operator==`: equal records have to give equal hashes to work as `QHash`
// keys.
size_t qHash(const ProductMetadata& r, size_t seed = 0);
