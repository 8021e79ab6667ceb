#pragma once

#include "models/service/service_model.h"

// A service category (the platform calls it a catalog) with its services.
#define SERVICE_CATEGORY_DTO_FIELDS(F)        \
    F(Text, id, "id", Null)                   \
    F(Text, name, "name", Null)               \
    F(Text, description, "description", Null) \
    F(RecordList<ServiceModel>, products, "products", Null)

struct ServiceCategoryDTO {
    SERVICE_CATEGORY_DTO_FIELDS(PLUMEO_FIELD_MEMBER)

    static ServiceCategoryDTO fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    PLUMEO_COPY_WITH(ServiceCategoryDTO)

    // -1 without an id; else the "position" of the first catalog entry of the first
    // service, 0 when any of these is missing. A "position" that is no whole number
    // also gives 0.
    int categoryPosition() const;

    friend bool operator==(const ServiceCategoryDTO& a, const ServiceCategoryDTO& b);
};
size_t qHash(const ServiceCategoryDTO& r, size_t seed = 0);
