/*
 * Builds the route rows of the staff pages, pairing each path with an argument check, a holder
 * function and a QML page. A holder function turns the untyped route argument into the cubit or
 * model behind its page and hands ownership to the returned RouteHolder. The functions tolerate a
 * missing or mistyped argument by falling back to empty values, so the checks in the rows are what
 * insist on a usable one.
 */
#include <QVariantMap>

#include "models/staff/staff_model.h"
#include "routes/route_page.h"
#include "routes/table/route_families.h"
#include "screens/settings/staff_member/cubits/enter_staff_info/enter_staff_info_cubit.h"
#include "screens/settings/staff_member/cubits/staff_member/staff_member_screen_model.h"
#include "screens/settings/staff_member/cubits/staff_member_detail/staff_member_detail_cubit.h"
#include "screens/settings/staff_member/cubits/staff_passcode/staff_passcode_cubit.h"
#include "screens/settings/staff_member/cubits/staff_service/staff_service_for_mobile_cubit.h"
#include "screens/settings/staff_member/cubits/staff_working_hours/staff_working_hours_cubit.h"
#include "screens/settings/staff_member/cubits/time_off_mobile/enter_time_off_cubit.h"
#include "screens/settings/staff_member/cubits/time_off_mobile/time_off_for_mobile_cubit.h"

namespace route_table {

namespace {

// The row asks for a QString, so toString() passes the id through; a value with no text form would
// become an empty id.
RouteHolder staffPermissions(const RouteSettings& s) {
    return RouteHolder::own(std::make_unique<StaffPasscodeCubit>(s.argument.toString()));
}

// {"staffId": text or none, "isWorkingHour": bool}, or no argument.
RouteHolder staffMember(const RouteSettings& s) {
    // A missing argument converts to an empty map, so the model then gets no id and false for
    // isWorkingHour.
    const QVariantMap map = s.argument.toMap();
    const QVariant id = map.value(QStringLiteral("staffId"));
    std::optional<QString> staffId;
    // An absent key gives an invalid variant, while an explicit null is valid but null. Both must
    // leave staffId unset, or null would turn into an id of empty text.
    if (id.isValid() && !id.isNull()) {
        staffId = id.toString();
    }
    return RouteHolder::own(std::make_unique<StaffMemberScreenModel>(
        staffId, map.value(QStringLiteral("isWorkingHour")).toBool()));
}

// A StaffMemberDetailArgument, or a member alone.
RouteHolder staffMemberDetail(const RouteSettings& s) {
    StaffMemberDetailArgument argument;
    // The exact type comparison decides here, since canConvert alone also accepts types that
    // merely have a converter. An argument of neither type leaves the default-constructed one in
    // place.
    if (s.argument.canConvert<StaffMemberDetailArgument>() &&
        s.argument.metaType() == QMetaType::fromType<StaffMemberDetailArgument>()) {
        argument = s.argument.value<StaffMemberDetailArgument>();
    } else if (s.argument.metaType() == QMetaType::fromType<StaffModel>()) {
        // Only the staff field is filled; the other fields keep their defaults.
        argument.staff = s.argument.value<StaffModel>();
    }
    return RouteHolder::own(std::make_unique<StaffMemberDetailCubit>(std::move(argument)));
}

// A member's time off on a phone.
RouteHolder timeOff(const RouteSettings& s) {
    // value<StaffModel>() gives a default-constructed member for a wrong type instead of failing,
    // so this relies on the row's member check.
    return RouteHolder::own(
        std::make_unique<TimeOffForMobileCubit>(s.argument.value<StaffModel>()));
}

// An EnterTimeOffArgument; anything else opens an empty form without a member.
RouteHolder enterTimeOff(const RouteSettings& s) {
    EnterTimeOffArgument argument;
    if (s.argument.metaType() == QMetaType::fromType<EnterTimeOffArgument>()) {
        argument = s.argument.value<EnterTimeOffArgument>();
    }
    return RouteHolder::own(std::make_unique<EnterTimeOffCubit>(std::move(argument)));
}

// The member's weekly hours; a save closes the page.
RouteHolder workingHours(const RouteSettings& s) {
    return RouteHolder::own(
        std::make_unique<StaffWorkingHoursCubit>(s.argument.value<StaffModel>(), true));
}

// A new member's details.
RouteHolder enterNewStaff(const RouteSettings&) {
    // The nullopt marks that there is no member yet; staffEnterInfo gives the same cubit class an
    // existing one.
    return RouteHolder::own(std::make_unique<EnterStaffInfoCubit>(std::nullopt));
}

// {"staff": the member, "cubit": the record's holder}: the member's details.
RouteHolder staffEnterInfo(const RouteSettings& s) {
    // Only the "staff" entry is read here. If it is missing, the cubit gets a default-constructed
    // member, which is not the same as the nullopt of enterNewStaff.
    return RouteHolder::own(std::make_unique<EnterStaffInfoCubit>(
        s.argument.toMap().value(QStringLiteral("staff")).value<StaffModel>()));
}

// The member's services; a save closes the page.
RouteHolder staffService(const RouteSettings& s) {
    return RouteHolder::own(
        std::make_unique<StaffServiceForMobileCubit>(s.argument.value<StaffModel>()));
}

}  // namespace

std::vector<RouteRow> staffRows() {
    namespace args = route_arguments;
    // Shared by the three rows whose holder functions read the whole argument as a StaffModel: a
    // change to it affects the services, working hours and time off pages together.
    const RouteArgumentCheck member = args::required<StaffModel>("a staff member");
    // The order in a row is path, argument check, holder function, QML page. The entries after
    // those are left at their defaults, unlike in a row that supplies its own page function.
    return {
        {QLatin1String("/staffMember"), args::staffMemberMap(), &staffMember,
         QLatin1String("screens/settings/staff_member/pages/StaffMemberScreen.qml")},
        // Reads its argument class itself.
        {QLatin1String("/staffMemberDetail"), args::none(), &staffMemberDetail,
         QLatin1String("screens/settings/staff_member/pages/mobile_page/StaffMemberDetail.qml")},
        {QLatin1String("/staffEnterInfo"), args::requiredMap(), &staffEnterInfo,
         QLatin1String("screens/settings/staff_member/pages/mobile_page/EditStaffInfoPhone.qml")},
        {QLatin1String("/enterNewStaff"), args::none(), &enterNewStaff,
         QLatin1String("screens/settings/staff_member/pages/EnterNewStaff.qml")},
        {QLatin1String("/staffService"), member, &staffService,
         QLatin1String("screens/settings/staff_member/pages/mobile_page/StaffServiceMobile.qml")},
        {QLatin1String("/workingHours"), member, &workingHours,
         QLatin1String(
             "screens/settings/staff_member/pages/mobile_page/WorkingHoursMobilePage.qml")},
        {QLatin1String("/timeOff"), member, &timeOff,
         QLatin1String("screens/settings/staff_member/pages/mobile_page/TimeOffMobilePage.qml")},
        // Reads its argument class itself.
        {QLatin1String("/enterTimeOff"), args::none(), &enterTimeOff,
         QLatin1String("screens/settings/staff_member/pages/mobile_page/EnterTimeOffInfo.qml")},
        {QLatin1String("/staffPermissions"), args::required<QString>("a staff id"),
         &staffPermissions,
         QLatin1String(
             "screens/settings/staff_member/pages/mobile_page/StaffPermissionMobilePage.qml")},
    };
}

}  // namespace route_table
