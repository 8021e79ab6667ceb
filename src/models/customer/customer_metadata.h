#pragma once

#include "models/base/field_table.h"

// A customer's extras. The texts take any JSON value as its text form.
#define CUSTOMER_METADATA_FIELDS(F)                  \
    F(Bool, roomEnabled, "roomEnabled", Null)        \
    F(Bool, salonEnabled, "salonEnabled", Null)      \
    F(LooseText, monthOfBirth, "monthOfBirth", Null) \
    F(LooseText, dateOfBirth, "dateOfBirth", Null)   \
    F(LooseText, countryCode, "countryCode", Null)   \
    F(LooseText, stateCode, "stateCode", Null)       \
    F(LooseText, street, "street", Null)             \
    F(LooseText, address, "address", Null)           \
    F(LooseText, zipCode, "zipCode", Null)

struct CustomerMetadata {
    CUSTOMER_METADATA_FIELDS(PLUMEO_FIELD_MEMBER)

    static CustomerMetadata fromJson(const QJsonObject& json);
    // The edit may set a birth field to none to clear it.
    PLUMEO_COPY_WITH(CustomerMetadata)

    friend bool operator==(const CustomerMetadata&, const CustomerMetadata&) = default;
};
size_t qHash(const CustomerMetadata& r, size_t seed = 0);
