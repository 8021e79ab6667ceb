#pragma once

#include <QDateTime>

#include "models/base/field_table.h"

// One day of a shop's or a staff member's hours.
#define WORKING_HOURS_MODEL_FIELDS(F)                                 \
    F(Text, date, "date", Null)                                       \
    F(Int, startHour, "startHour", Null)                              \
    F(Int, startMinute, "startMinute", Null)                          \
    F(Int, endHour, "endHour", Null)                                  \
    F(Int, endMinute, "endMinute", Null)                              \
    F(Bool, enabled, "enabled", Null)                                 \
    F(Bool, shopBookingHourEnabled, "shopBookingHourEnabled", Null)   \
    F(Bool, staffBookingHourEnabled, "staffBookingHourEnabled", Null) \
    F(Bool, staffHaveTimeOff, "staffHaveTimeOff", Null)               \
    F(Int, day, "day", Null)                                          \
    F(Bool, offline, "offline", Null)

struct WorkingHoursModel {
    WORKING_HOURS_MODEL_FIELDS(PLUMEO_FIELD_MEMBER)

    static WorkingHoursModel fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    PLUMEO_COPY_WITH(WorkingHoursModel)

    // True when any of the start or end hour or minute is unset.
    bool isEmpty() const;
    // `date` read leniently into the shop's zone; none when unset or empty.
    std::optional<QDateTime> dateValue() const;

    friend bool operator==(const WorkingHoursModel&, const WorkingHoursModel&) = default;
};
size_t qHash(const WorkingHoursModel& r, size_t seed = 0);
