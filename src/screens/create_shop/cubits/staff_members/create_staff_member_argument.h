#pragma once

#include <QMetaType>
#include <QPointer>
#include <optional>

#include "models/staff/staff_model.h"

class StaffMemberForCreateShopCubit;

// "New Staff Member": the member to edit (none: a new one) and the holder of "Staff Members".
struct CreateStaffMemberArgument {
    std::optional<StaffModel> staff;
    QPointer<StaffMemberForCreateShopCubit> cubit;
};

Q_DECLARE_METATYPE(CreateStaffMemberArgument)
