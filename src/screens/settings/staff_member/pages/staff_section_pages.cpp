/*
 * Maps a section index to the place where that section is shown. A tablet gets a page URL to load
 * beside the tabs, while a phone gets a route pushed on the navigator with an argument built from
 * the loaded member. Both paths cast the same integer to the tab enum, so a new section needs a
 * case in each switch.
 */
#include "screens/settings/staff_member/pages/staff_section_pages.h"

#include <QVariantMap>

#include "routes/app_navigator.h"
#include "routes/routes_manager.h"
#include "screens/settings/staff_member/cubits/staff_member_detail/staff_member_detail_cubit.h"
#include "screens/settings/staff_member/cubits/staff_member_detail/staff_member_tab_bar_enum.h"

// An index without its own case, including one outside the enum, gets the placeholder page, so the
// caller has a URL to load either way.
QUrl StaffSectionPages::tabletPage(int section) {
    switch (static_cast<StaffMemberTabBarEnum>(section)) {
        case StaffMemberTabBarEnum::permission:
            return RoutesManager::pageUrl(
                QStringLiteral("screens/settings/staff_member/pages/StaffPermissionTab.qml"));
        case StaffMemberTabBarEnum::timeOff:
            return RoutesManager::pageUrl(
                QStringLiteral("screens/settings/staff_member/views/TimeOffPage.qml"));
        case StaffMemberTabBarEnum::details:
            return RoutesManager::pageUrl(
                QStringLiteral("screens/settings/staff_member/pages/EditStaffInfoTablet.qml"));
        case StaffMemberTabBarEnum::services:
            return RoutesManager::pageUrl(
                QStringLiteral("screens/settings/staff_member/pages/StaffServicePage.qml"));
        case StaffMemberTabBarEnum::workingHours:
            return RoutesManager::pageUrl(
                QStringLiteral("screens/settings/staff_member/pages/WorkingHourSection.qml"));
        default:
            return RoutesManager::pageUrl(
                QStringLiteral("screens/settings/staff_member/pages/StaffSectionPlaceholder.qml"));
    }
}

void StaffSectionPages::openPhoneSection(int section, QObject* record) {
    // The cast gives null for a null record as well as for an object of another type. hasStaff()
    // must be checked before the staff value is dereferenced below.
    auto* cubit = qobject_cast<StaffMemberDetailCubit*>(record);
    AppNavigator* navigator = navigatorKey();
    if (!cubit || !cubit->hasStaff() || !navigator) {
        return;
    }
    // A copy, so the route arguments do not refer into the cubit's state, which may be replaced
    // later.
    const StaffModel staff = *cubit->state().staff;
    switch (static_cast<StaffMemberTabBarEnum>(section)) {
        case StaffMemberTabBarEnum::details:
            // This route takes a map, because it needs the cubit itself beside the member's data.
            navigator->pushNamed(
                QStringLiteral("/staffEnterInfo"),
                QVariantMap{{QStringLiteral("staff"), QVariant::fromValue(staff)},
                            {QStringLiteral("cubit"), QVariant::fromValue<QObject*>(cubit)}});
            return;
        case StaffMemberTabBarEnum::services:
            navigator->pushNamed(QStringLiteral("/staffService"), QVariant::fromValue(staff));
            return;
        case StaffMemberTabBarEnum::workingHours:
            navigator->pushNamed(QStringLiteral("/workingHours"), QVariant::fromValue(staff));
            return;
        case StaffMemberTabBarEnum::timeOff:
            navigator->pushNamed(QStringLiteral("/timeOff"), QVariant::fromValue(staff));
            return;
        case StaffMemberTabBarEnum::permission:
            // Only the id travels here, not the whole member; a missing id is passed as an empty
            // text.
            navigator->pushNamed(QStringLiteral("/staffPermissions"), staff.id.value_or(QString()));
            return;
    }
}
