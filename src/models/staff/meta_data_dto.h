/*
 * Declares the settings block nested in a staff record, including a list of weekday hours. The
 * field list is the single source for the struct's members here and for the record definitions in
 * staff_records.cpp, so the two can't drift apart.
 */
#pragma once

#include "models/staff/business_hours_dto.h"

// A staff member's settings block.
#define META_DATA_DTO_FIELDS(F)                                           \
    F(Int, bufferTime, "bufferTime", Null)                                \
    F(Text, description, "description", Null)                             \
    F(Text, role, "role", Null)                                           \
    F(Bool, isPrivate, "isPrivate", Null)                                 \
    F(RecordList<BusinessHoursDTO>, businessHours, "businessHours", Null) \
    F(Bool, isAllowLogin, "isAllowLogin", Null)                           \
    F(Bool, isActivated, "isActivated", Null)                             \
    F(Text, email, "email", Null)                                         \
    F(Text, firstName, "firstName", Null)                                 \
    F(Text, lastName, "lastName", Null)                                   \
    F(Text, color, "color", Null)                                         \
    F(Bool, isAutoAcceptBooking, "isAutoAcceptBooking", Null)             \
    F(Text, phoneCode, "phoneCode", Null)                                 \
    F(Text, phoneNumber, "phoneNumber", Null)

// StaffModel::getEmail falls back to the `email` held here when the staff record's own is unset or
// empty, so the two addresses may differ.
struct MetaDataDTO {
    META_DATA_DTO_FIELDS(PLUMEO_FIELD_MEMBER)

    static MetaDataDTO fromJson(const QJsonObject& json);
    // Each entry names its key separately from the member, so a member can be renamed without
    // changing the JSON as long as the quoted key stays.
    QJsonObject toJson() const;
    PLUMEO_COPY_WITH(MetaDataDTO)

    friend bool operator==(const MetaDataDTO&, const MetaDataDTO&) = default;
};
size_t qHash(const MetaDataDTO& r, size_t seed = 0);
