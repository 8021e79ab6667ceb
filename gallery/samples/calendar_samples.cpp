#include "gallery_sample.h"

// The calendar tab is the main shell's first tab: the owner's day grid with the strip,
// and the staff member's view (three days on a phone).
QList<GallerySample> gallery_samples::calendar() {
    GallerySample owner;
    owner.route = QStringLiteral("/mainShell");
    owner.state = QStringLiteral("calendar");
    GallerySample staff;
    staff.route = QStringLiteral("/mainShell");
    staff.state = QStringLiteral("calendar-staff");
    staff.asStaff = true;
    return {owner, staff};
}
