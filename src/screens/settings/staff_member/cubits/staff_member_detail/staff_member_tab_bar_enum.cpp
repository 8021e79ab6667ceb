/*
 * Supplies the labels of the record's sections and picks the sections a role is offered.
 */
#include "screens/settings/staff_member/cubits/staff_member_detail/staff_member_tab_bar_enum.h"

QString staffMemberTabLabel(StaffMemberTabBarEnum tab) {
    switch (tab) {
        case StaffMemberTabBarEnum::details:
            return QStringLiteral("Details");
        case StaffMemberTabBarEnum::services:
            return QStringLiteral("Services");
        case StaffMemberTabBarEnum::workingHours:
            return QStringLiteral("Working Hours");
        case StaffMemberTabBarEnum::timeOff:
            return QStringLiteral("Time off");
        case StaffMemberTabBarEnum::permission:
            return QStringLiteral("Permissions");
    }
    // Reached only by a value outside the enum. Leaving out a default lets compilers warn when a
    // new section has no label.
    return {};
}

QList<StaffMemberTabBarEnum> staffMemberTabs(const QString& role) {
    QList<StaffMemberTabBarEnum> tabs{
        StaffMemberTabBarEnum::details, StaffMemberTabBarEnum::services,
        StaffMemberTabBarEnum::workingHours, StaffMemberTabBarEnum::timeOff};
    // Appended last, so list positions equal enum values: 0 to 3 for "Staff", 0 to 4 otherwise.
    if (role != QStringLiteral("Staff")) {
        tabs.append(StaffMemberTabBarEnum::permission);
    }
    return tabs;
}
