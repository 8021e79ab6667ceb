/*
 * Defines a search body that is only written, from a list of optional filters and paging numbers.
 */
#pragma once

#include "models/base/field_table.h"

// The search body of a customer's points history.
#define HISTORY_REQ_DTO_FIELDS(F)           \
    F(Text, tenantId, "tenantId", Null)     \
    F(Text, customerId, "customerId", Null) \
    F(Text, eventType, "eventType", Null)   \
    F(Int, limit, "limit", Null)            \
    F(Int, offset, "offset", Null)          \
    F(Text, eventDetail, "eventDetail", Null)

// There is no fromJson and no comparison; callers fill the members and call toJson().
struct HistoryReqDTO {
    HISTORY_REQ_DTO_FIELDS(PLUMEO_FIELD_MEMBER)

    QJsonObject toJson() const;
};
