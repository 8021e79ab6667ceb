#include "routes/route_groups.h"
#include "routes/route_page.h"
#include "screens/settings/staff_member/cubits/staff_passcode/staff_passcode_cubit.h"

namespace route_groups {

namespace {

std::unique_ptr<RoutePage> staffPermissions(const RouteSettings& s) {
    return std::make_unique<RoutePage>(
        s.name, s.argument,
        RoutesManager::pageUrl(QStringLiteral(
            "screens/settings/staff_member/pages/mobile_page/StaffPermissionMobilePage.qml")),
        new StaffPasscodeCubit(s.argument.toString()));
}

}  // namespace

std::unique_ptr<RoutePage> buildStaffRoute(const RouteSettings& s) {
    if (s.name == QStringLiteral("/staffPermissions")) {
        return staffPermissions(s);
    }
    return nullptr;
}

}  // namespace route_groups
