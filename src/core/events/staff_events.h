#pragma once

#include "models/staff/staff_model.h"

// A staff member was created (the record the server returned).
struct AddStaffMemberEvent {
    StaffModel staff;
};

// A staff member changed.
struct UpdateStaffMemberEvent {
    StaffModel staff;
};
