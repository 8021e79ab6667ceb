/*
 * Defines a customer's record in one shop from a single field list, with reading, writing,
 * comparison and a hash.
 */
#pragma once

#include "models/base/field_table.h"

// A customer's record in one shop: visits, points and the shop's note.
#define VISIT_CUSTOMER_MODEL_FIELDS(F)                        \
    F(Text, lastVisited, "lastVisited", Null)                 \
    F(Int, totalVisit, "totalVisit", Null)                    \
    F(Text, frequency, "frequency", Null)                     \
    F(Bool, isAllowToReceiveSMS, "isAllowToReceiveSMS", Null) \
    F(Text, joinedDate, "joinedDate", Null)                   \
    F(Int, points, "points", Null)                            \
    F(Text, note, "note", Null)

// `lastVisited` and `joinedDate` are kept as texts, so they are not checked as dates when read,
// and comparing two of them compares spelling.
struct VisitCustomerModel {
    VISIT_CUSTOMER_MODEL_FIELDS(PLUMEO_FIELD_MEMBER)

    static VisitCustomerModel fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    PLUMEO_COPY_WITH(VisitCustomerModel)

    friend bool operator==(const VisitCustomerModel&, const VisitCustomerModel&) = default;
};
// Has to agree with operator==: equal records give the same hash for the same seed.
size_t qHash(const VisitCustomerModel& r, size_t seed = 0);
