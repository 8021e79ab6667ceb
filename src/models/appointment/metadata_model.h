/*
 * Declares the detail record of an appointment item from a field table, which supplies its
 * members. The record nests a list of appointments, so it is declared while that type is still
 * incomplete, and its special members are defined out of line.
 */
#pragma once

#include "models/appointment/appointment_codecs.h"
#include "models/base/field_table.h"

struct AppointmentModel;
struct ServiceModel;

// The details of an appointment item: its service, staff member, customer and extras.
#define METADATA_MODEL_FIELDS(F)                            \
    F(Text, note, "note", Null)                             \
    F(Bool, isMain, "isMain", Null)                         \
    F(Text, label, "label", Null)                           \
    F(Text, productId, "productId", Null)                   \
    F(Text, productName, "productName", Null)               \
    F(Real, productCost, "productCost", Null)               \
    F(Real, productTime, "productTime", Null)               \
    F(Real, productBufferTime, "productBufferTime", Null)   \
    F(Text, providerId, "providerId", Null)                 \
    F(Text, providerName, "providerName", Null)             \
    F(Text, color, "color", Null)                           \
    F(Real, providerBufferTime, "providerBufferTime", Null) \
    F(Text, customerId, "customerId", Null)                 \
    F(Text, customerName, "customerName", Null)             \
    F(Text, customerEmail, "customerEmail", Null)           \
    F(Text, customerPhone, "customerPhone", Null)           \
    F(AppointmentList, includedItems, "includedItems", Null)

// Every table line carries the Null rule, so a writer generated from it emits all 17 keys, with
// null for unset values. A new field belongs in the table, where the generated code picks it up.
struct MetadataModel {
    METADATA_MODEL_FIELDS(PLUMEO_FIELD_MEMBER)

    PLUMEO_OUT_OF_LINE_VALUE(MetadataModel)

    static MetadataModel fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    PLUMEO_COPY_WITH(MetadataModel)

    // One service per included item done by the given staff member, in order.
    QList<ServiceModel> convertToListServices(const QString& staffId) const;

    // Not defaulted in the class, unlike in the plainer records, because AppointmentModel's own
    // equality is not yet visible here.
    friend bool operator==(const MetadataModel& a, const MetadataModel& b);
};
size_t qHash(const MetadataModel& r, size_t seed = 0);
