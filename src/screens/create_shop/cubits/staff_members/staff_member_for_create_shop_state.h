#pragma once

#include <QList>

#include "models/staff/staff_model.h"

// The staff members created for the new shop so far, in the order of creation.
struct StaffMemberForCreateShopState {
    QList<StaffModel> staffs;

    friend bool operator==(const StaffMemberForCreateShopState&,
                           const StaffMemberForCreateShopState&) = default;
};
