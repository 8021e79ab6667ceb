#pragma once

#include <QObject>

struct StaffModel;

// What receives the member saved on the phone details page (the staff record's holder).
class StaffUpdateTarget {
public:
    virtual ~StaffUpdateTarget() = default;
    virtual void onUpdateStaff(const StaffModel& staff) = 0;
};
#define StaffUpdateTarget_iid "plumeo.StaffUpdateTarget"
Q_DECLARE_INTERFACE(StaffUpdateTarget, StaffUpdateTarget_iid)
