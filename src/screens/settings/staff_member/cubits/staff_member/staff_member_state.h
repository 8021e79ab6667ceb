#pragma once

#include <QList>

#include "models/staff/staff_model.h"

// The staff list: a foreground load running, and the members as the server ordered them
// (a just-added member first).
struct StaffMemberState {
    bool isLoading = false;
    QList<StaffModel> staffs;

    struct AllTypes {
        QList<StaffModel> archived;
        QList<StaffModel> active;
    };
    // Archived members (status exactly "ARCHIVE") and every other member, each in order.
    AllTypes staffsAllType() const;

    friend bool operator==(const StaffMemberState&, const StaffMemberState&) = default;
};
