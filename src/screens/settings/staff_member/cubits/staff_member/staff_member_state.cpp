/*
 * Splits the staff list in one pass; a member without a status counts as active.
 */
#include "screens/settings/staff_member/cubits/staff_member/staff_member_state.h"

StaffMemberState::AllTypes StaffMemberState::staffsAllType() const {
    AllTypes out;
    for (const StaffModel& s : staffs) {
        (s.status == QStringLiteral("ARCHIVE") ? out.archived : out.active).append(s);
    }
    return out;
}
