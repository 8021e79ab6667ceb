#pragma once

#include "models/base/field_table.h"

// The body that sets a staff member's login password.
#define PASSWORD_DTO_FIELDS(F) F(Text, password, "password", Null)

struct PasswordDTO {
    PASSWORD_DTO_FIELDS(PLUMEO_FIELD_MEMBER)

    QJsonObject toJson() const;
};
