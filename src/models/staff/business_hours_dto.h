/*
 * Declares the record for one weekday of working time, with its members generated from a single
 * field list. The same list drives the definitions in staff_records.cpp, so a new field is added
 * in one place.
 */
#pragma once

#include "models/base/field_table.h"

// One weekday of a staff member's hours.
#define BUSINESS_HOURS_DTO_FIELDS(F)     \
    F(Int, day, "day", Null)             \
    F(Int, endHour, "endHour", Null)     \
    F(Int, endMinute, "endMinute", Null) \
    F(Bool, offline, "offline", Null)    \
    F(Int, startHour, "startHour", Null) \
    F(Int, startMinute, "startMinute", Null)

struct BusinessHoursDTO {
    BUSINESS_HOURS_DTO_FIELDS(PLUMEO_FIELD_MEMBER)

    static BusinessHoursDTO fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    PLUMEO_COPY_WITH(BusinessHoursDTO)

    friend bool operator==(const BusinessHoursDTO&, const BusinessHoursDTO&) = default;
};
size_t qHash(const BusinessHoursDTO& r, size_t seed = 0);
