#pragma once

#include <QHash>

#include "models/staff/staff_model.h"

// A staff member and whether the member provides the service being edited. Equal when
// the members' ids and the ticks are equal.
struct StaffProvide {
    StaffModel staff;
    bool isProvide = false;

    StaffProvide copyWith(bool provide) const { return StaffProvide{staff, provide}; }
    QString id() const { return staff.id.value_or(QString()); }

    friend bool operator==(const StaffProvide& a, const StaffProvide& b) {
        return a.staff.id == b.staff.id && a.isProvide == b.isProvide;
    }
};

inline size_t qHash(const StaffProvide& p, size_t seed = 0) {
    return qHashMulti(seed, p.staff.id.value_or(QString()), p.isProvide);
}
