/*
 * Staff pages are built here, one helper per route, with buildStaffRoute choosing the helper by
 * name. Each helper turns the loosely typed route argument into what its holder's constructor
 * takes, then passes the new holder to a RoutePage that owns it. The untouched argument is stored
 * in the page as well, so QML can still read entries that the helper ignores. Arguments that do
 * not fit mostly fall back to default values instead of stopping the build, so a refusal has to
 * come from a check made before.
 */
#include "routes/route_groups.h"
#include "routes/route_page.h"
#include "screens/settings/staff_member/cubits/enter_staff_info/enter_staff_info_cubit.h"
#include "screens/settings/staff_member/cubits/staff_member/staff_member_screen_model.h"
#include "screens/settings/staff_member/cubits/staff_member_detail/staff_member_detail_cubit.h"
#include "screens/settings/staff_member/cubits/staff_passcode/staff_passcode_cubit.h"
#include "screens/settings/staff_member/cubits/staff_service/staff_service_for_mobile_cubit.h"
#include "screens/settings/staff_member/cubits/staff_working_hours/staff_working_hours_cubit.h"
#include "screens/settings/staff_member/cubits/time_off_mobile/enter_time_off_cubit.h"
#include "screens/settings/staff_member/cubits/time_off_mobile/time_off_for_mobile_cubit.h"

namespace route_groups {

namespace {

// The file is appended as it stands, so it must be relative and have no leading slash:
// "mobile_page/StaffMemberDetail.qml" becomes
// "screens/settings/staff_member/pages/mobile_page/StaffMemberDetail.qml".
QUrl staffPage(const QString& file) {
    return RoutesManager::pageUrl(QStringLiteral("screens/settings/staff_member/pages/") + file);
}

std::unique_ptr<RoutePage> staffPermissions(const RouteSettings& s) {
    // The argument is read as text; one that has no text form gives an empty string.
    return std::make_unique<RoutePage>(
        s.name, s.argument, staffPage(QStringLiteral("mobile_page/StaffPermissionMobilePage.qml")),
        new StaffPasscodeCubit(s.argument.toString()));
}

// {"staffId": text or none, "isWorkingHour": bool}, or no argument.
std::unique_ptr<RoutePage> staffMember(const RouteSettings& s) {
    // With no argument the map is empty, which leaves staffId unset and makes the working-hour
    // flag false.
    const QVariantMap map = s.argument.toMap();
    const QVariant id = map.value(QStringLiteral("staffId"));
    std::optional<QString> staffId;
    // Converting a missing entry would give an empty string, which the holder could not tell from
    // a real value. The test keeps "no member" as an unset optional, while {"staffId": "7"} gives
    // "7".
    if (id.isValid() && !id.isNull()) {
        staffId = id.toString();
    }
    return std::make_unique<RoutePage>(
        s.name, s.argument, staffPage(QStringLiteral("StaffMemberScreen.qml")),
        new StaffMemberScreenModel(staffId, map.value(QStringLiteral("isWorkingHour")).toBool()));
}

// A StaffMemberDetailArgument, or a member alone.
std::unique_ptr<RoutePage> staffMemberDetail(const RouteSettings& s) {
    StaffMemberDetailArgument argument;
    // Comparing the exact type keeps out values that could merely be converted to a
    // StaffMemberDetailArgument.
    if (s.argument.canConvert<StaffMemberDetailArgument>() &&
        s.argument.metaType() == QMetaType::fromType<StaffMemberDetailArgument>()) {
        argument = s.argument.value<StaffMemberDetailArgument>();
    } else if (s.argument.metaType() == QMetaType::fromType<StaffModel>()) {
        // A lone member is wrapped, and the other fields of the argument keep their defaults. An
        // argument of neither type leaves the whole structure at its defaults, and the page still
        // opens.
        argument.staff = s.argument.value<StaffModel>();
    }
    return std::make_unique<RoutePage>(
        s.name, s.argument, staffPage(QStringLiteral("mobile_page/StaffMemberDetail.qml")),
        new StaffMemberDetailCubit(std::move(argument)));
}

// A member's time off on a phone; the route table checks the StaffModel.
std::unique_ptr<RoutePage> timeOff(const RouteSettings& s) {
    // Any argument that cannot be read as a StaffModel would give a default one here, which is why
    // the earlier check matters.
    return std::make_unique<RoutePage>(
        s.name, s.argument, staffPage(QStringLiteral("mobile_page/TimeOffMobilePage.qml")),
        new TimeOffForMobileCubit(s.argument.value<StaffModel>()));
}

// An EnterTimeOffArgument; anything else opens an empty form without a member.
std::unique_ptr<RoutePage> enterTimeOff(const RouteSettings& s) {
    EnterTimeOffArgument argument;
    // The exact type is required, so a bare StaffModel is not accepted here as it is in
    // staffMemberDetail.
    if (s.argument.metaType() == QMetaType::fromType<EnterTimeOffArgument>()) {
        argument = s.argument.value<EnterTimeOffArgument>();
    }
    return std::make_unique<RoutePage>(
        s.name, s.argument, staffPage(QStringLiteral("mobile_page/EnterTimeOffInfo.qml")),
        new EnterTimeOffCubit(std::move(argument)));
}

// The member's weekly hours; a save closes the page.
std::unique_ptr<RoutePage> workingHours(const RouteSettings& s) {
    return std::make_unique<RoutePage>(
        s.name, s.argument, staffPage(QStringLiteral("mobile_page/WorkingHoursMobilePage.qml")),
        new StaffWorkingHoursCubit(s.argument.value<StaffModel>(), true));
}

// A new member's details.
std::unique_ptr<RoutePage> enterNewStaff(const RouteSettings& s) {
    // The nullopt tells the holder that there is no existing member; staffEnterInfo passes a
    // member to the same constructor.
    return std::make_unique<RoutePage>(s.name, s.argument,
                                       staffPage(QStringLiteral("EnterNewStaff.qml")),
                                       new EnterStaffInfoCubit(std::nullopt));
}

// {"staff": the member, "cubit": the record's holder}: the member's details.
std::unique_ptr<RoutePage> staffEnterInfo(const RouteSettings& s) {
    // Only "staff" is read here, while "cubit" stays reachable through the page's argument.
    // Without a "staff" entry the holder gets a default StaffModel, which is still a value and not
    // the nullopt of enterNewStaff.
    return std::make_unique<RoutePage>(
        s.name, s.argument, staffPage(QStringLiteral("mobile_page/EditStaffInfoPhone.qml")),
        new EnterStaffInfoCubit(
            s.argument.toMap().value(QStringLiteral("staff")).value<StaffModel>()));
}

// The member's services; a save closes the page.
std::unique_ptr<RoutePage> staffService(const RouteSettings& s) {
    return std::make_unique<RoutePage>(
        s.name, s.argument, staffPage(QStringLiteral("mobile_page/StaffServiceMobile.qml")),
        new StaffServiceForMobileCubit(s.argument.value<StaffModel>()));
}

}  // namespace

// A new staff route needs a branch here as well as its helper, as a name without a branch ends in
// the null at the bottom.
std::unique_ptr<RoutePage> buildStaffRoute(const RouteSettings& s) {
    if (s.name == QStringLiteral("/staffPermissions")) {
        return staffPermissions(s);
    }
    if (s.name == QStringLiteral("/staffMember")) {
        return staffMember(s);
    }
    if (s.name == QStringLiteral("/staffMemberDetail")) {
        return staffMemberDetail(s);
    }
    if (s.name == QStringLiteral("/timeOff")) {
        return timeOff(s);
    }
    if (s.name == QStringLiteral("/enterTimeOff")) {
        return enterTimeOff(s);
    }
    if (s.name == QStringLiteral("/enterNewStaff")) {
        return enterNewStaff(s);
    }
    if (s.name == QStringLiteral("/staffEnterInfo")) {
        return staffEnterInfo(s);
    }
    if (s.name == QStringLiteral("/staffService")) {
        return staffService(s);
    }
    if (s.name == QStringLiteral("/workingHours")) {
        return workingHours(s);
    }
    return nullptr;
}

}  // namespace route_groups
