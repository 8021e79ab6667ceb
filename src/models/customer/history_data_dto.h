/*
 * Defines a points history entry that can be read, written and compared, but has no hash.
 */
#pragma once

#include "models/base/field_table.h"

// One entry of a customer's points history.
#define HISTORY_DATA_DTO_FIELDS(F)            \
    F(Text, createBy, "create_by", Null)      \
    F(Text, type, "type", Null)               \
    F(Text, message, "message", Null)         \
    F(Text, customerId, "customer_id", Null)  \
    F(Text, tenantId, "tenant_id", Null)      \
    F(DateTime, timestamp, "timestamp", Null) \
    F(Text, value, "value", Null)

// `createBy`, `customerId` and `tenantId` have keys with underscores, so the key cannot be derived
// from the member's name. `value` is a text and needs converting before any sum.
struct HistoryDataDTO {
    HISTORY_DATA_DTO_FIELDS(PLUMEO_FIELD_MEMBER)

    static HistoryDataDTO fromJson(const QJsonObject& json);
    QJsonObject toJson() const;

    friend bool operator==(const HistoryDataDTO&, const HistoryDataDTO&) = default;
};
