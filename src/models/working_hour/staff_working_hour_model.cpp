/*
 * Defines the record's functions from the field table in its header.
 */
#include "models/working_hour/staff_working_hour_model.h"

PLUMEO_DEFINE_RECORD(StaffWorkingHourModel, STAFF_WORKING_HOUR_MODEL_FIELDS)
