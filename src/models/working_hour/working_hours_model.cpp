/*
 * Defines the functions of the one-day hours record and its two derived reads.
 */
#include "models/working_hour/working_hours_model.h"

#include "models/base/record_shop_time.h"

PLUMEO_DEFINE_RECORD(WorkingHoursModel, WORKING_HOURS_MODEL_FIELDS)

bool WorkingHoursModel::isEmpty() const {
    // A stored 0 counts as set, so a start at 0:00 does not make the day empty.
    return !startHour || !startMinute || !endHour || !endMinute;
}

std::optional<QDateTime> WorkingHoursModel::dateValue() const {
    if (!date || date->isEmpty()) {
        return std::nullopt;
    }
    return record_time::strToShopZone(*date);
}
