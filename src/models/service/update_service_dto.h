#pragma once

#include "models/base/field_table.h"

// The body that sets which services a staff member provides.
#define UPDATE_SERVICE_DTO_FIELDS(F) F(TextList, productIds, "productIds", Null)

struct UpdateServiceDTO {
    UPDATE_SERVICE_DTO_FIELDS(PLUMEO_FIELD_MEMBER)

    QJsonObject toJson() const;
};
