#pragma once

#include <QMetaType>

#include "models/staff/staff_model.h"

// What opens a staff record: the member to show until the load answers (its id is
// loaded), whether a phone record opens Working Hours once loaded, and whether the
// first load runs without the loading state.
struct StaffMemberDetailArgument {
    StaffModel staff;
    bool openWorkingHours = false;
    bool bgFetch = false;
};
Q_DECLARE_METATYPE(StaffMemberDetailArgument)
