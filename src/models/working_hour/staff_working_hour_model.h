/*
 * Declares a record whose members come from a field table; the source file expands the same table,
 * so a new row reaches the struct and its generated functions together.
 */
#pragma once

#include "models/working_hour/working_hours_model.h"

// A staff member's days of hours over a range.
#define STAFF_WORKING_HOUR_MODEL_FIELDS(F) \
    F(Text, id, "id", Null)                \
    F(RecordList<WorkingHoursModel>, workingHours, "workingHours", Null)

struct StaffWorkingHourModel {
    STAFF_WORKING_HOUR_MODEL_FIELDS(PLUMEO_FIELD_MEMBER)

    static StaffWorkingHourModel fromJson(const QJsonObject& json);
    QJsonObject toJson() const;

    friend bool operator==(const StaffWorkingHourModel&, const StaffWorkingHourModel&) = default;
};
size_t qHash(const StaffWorkingHourModel& r, size_t seed = 0);
