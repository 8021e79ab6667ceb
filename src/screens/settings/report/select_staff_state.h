#pragma once

#include <QList>

#include "models/staff/staff_model.h"
#include "screens/settings/services/service_detail/staff_provide.h"

// The staff picker: `initial` until the staff list has been answered, then every staff
// member with its tick (`isProvide`).
struct SelectStaffState {
    bool initial = true;
    QList<StaffProvide> staffs;

    // The ticked staff members, in list order.
    QList<StaffModel> selectedStaff() const;

    template <typename F>
    SelectStaffState copyWith(F&& change) const {
        SelectStaffState next = *this;
        change(next);
        return next;
    }

    friend bool operator==(const SelectStaffState&, const SelectStaffState&) = default;
};
