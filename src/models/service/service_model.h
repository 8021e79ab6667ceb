#pragma once

#include "models/base/field_table.h"
#include "models/service/product_metadata.h"
#include "models/staff/staff_model.h"

// A service of the shop (the platform calls it a product). In a booking it also carries
// the chosen staff member, the staff label and the booked item it stands for. The wire
// writer leaves out "id" and "catalogName" and every unset key.
#define SERVICE_MODEL_FIELDS(F)                            \
    F(Text, id, "id", Never)                               \
    F(Text, catalogId, "catalogId", Skip)                  \
    F(Text, catalogName, "catalogName", Never)             \
    F(Text, name, "name", Skip)                            \
    F(Record<StaffModel>, provider, "provider", Skip)      \
    F(TextList, providerIds, "providerIds", Skip)          \
    F(Record<ProductMetadata>, metadata, "metadata", Skip) \
    F(Int, time, "time", Skip)                             \
    F(Text, appointmentId, "appointmentId", Skip)          \
    F(Text, label, "label", Skip)                          \
    F(JsonList, catalogs, "catalogs", Skip)                \
    F(TextList, catalogIds, "catalogIds", Skip)            \
    F(Text, description, "description", Skip)              \
    F(Int, productPosition, "productPosition", Skip)

struct ServiceModel {
    SERVICE_MODEL_FIELDS(PLUMEO_FIELD_MEMBER)

    static ServiceModel fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    // Every set key, "id" and "catalogName" included, the provider written whole: for
    // what the application stores on the device.
    QJsonObject toLocalJson() const;
    PLUMEO_COPY_WITH(ServiceModel)

    // The label is "none", "anyone" or "requested" in any case.
    bool labelIsValid() const;

    friend bool operator==(const ServiceModel& a, const ServiceModel& b);
};
size_t qHash(const ServiceModel& r, size_t seed = 0);
