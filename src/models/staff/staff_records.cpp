/*
 * Generates the JSON and value functions of the staff sub-records from their field lists.
 */
#include "models/staff/business_hours_dto.h"
#include "models/staff/meta_data_dto.h"
#include "models/staff/password_dto.h"

PLUMEO_DEFINE_RECORD(BusinessHoursDTO, BUSINESS_HOURS_DTO_FIELDS)
PLUMEO_DEFINE_RECORD(MetaDataDTO, META_DATA_DTO_FIELDS)
PLUMEO_DEFINE_TO_JSON(PasswordDTO, PASSWORD_DTO_FIELDS)
