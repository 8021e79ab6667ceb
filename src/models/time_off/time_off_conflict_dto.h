/*
 * Declares the result of checking a planned time off against existing appointments. It includes
 * the full appointment model because the record holds a list of appointments and compares them as
 * part of its equality.
 */
#pragma once

#include "models/appointment/appointment_model.h"

// The appointments that a planned time off would overlap.
#define TIME_OFF_CONFLICT_DTO_FIELDS(F)                                 \
    F(RecordList<AppointmentModel>, appointments, "appointments", Null) \
    F(Int, conflictCount, "conflictCount", Null)                        \
    F(Bool, isConflict, "isConflict", Null)

struct TimeOffConflictDTO {
    TIME_OFF_CONFLICT_DTO_FIELDS(PLUMEO_FIELD_MEMBER)

    static TimeOffConflictDTO fromJson(const QJsonObject& json);
    QJsonObject toJson() const;

    friend bool operator==(const TimeOffConflictDTO&, const TimeOffConflictDTO&) = default;
};
