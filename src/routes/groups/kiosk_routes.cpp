/*
 * A route name is looked up in a fixed table of QML paths, and the page found is built over the
 * check-in holder reached through the navigator and its root scope. A name outside the table gives
 * null.
 */
#include <map>

#include "routes/app_navigator.h"
#include "routes/root_scope.h"
#include "routes/route_groups.h"
#include "routes/route_page.h"
#include "screens/checkin/checkin_cubit.h"

namespace route_groups {

// The kiosk's pages share the application-wide check-in holder.
std::unique_ptr<RoutePage> buildKioskRoute(const RouteSettings& s) {
    static const std::map<QString, QString> pages = {
        {QStringLiteral("/fillPhone"), QStringLiteral("screens/checkin/FillPhoneScreen.qml")},
        {QStringLiteral("/fillName"), QStringLiteral("screens/checkin/FillNameScreen.qml")},
        {QStringLiteral("/fillBirthday"), QStringLiteral("screens/checkin/FillBirthdayScreen.qml")},
        {QStringLiteral("/fillEmail"), QStringLiteral("screens/checkin/FillEmailScreen.qml")},
        {QStringLiteral("/selectService"),
         QStringLiteral("screens/checkin/SelectServiceScreen.qml")},
        {QStringLiteral("/checkinSuccess"),
         QStringLiteral("screens/checkin/CheckinSuccessScreen.qml")},
    };
    const auto it = pages.find(s.name);
    if (it == pages.end()) {
        return nullptr;
    }
    // Each step tolerates a missing link: without a navigator or root scope the holder stays null
    // and the page is still built.
    AppNavigator* navigator = navigatorKey();
    RootScope* root = navigator ? navigator->rootScope() : nullptr;
    CheckinCubit* cubit = root ? root->checkinCubit() : nullptr;
    // The holder goes in the fifth, unowned place, because an owned one would be closed with the
    // first page that leaves.
    return std::make_unique<RoutePage>(s.name, s.argument, RoutesManager::pageUrl(it->second),
                                       nullptr, cubit);
}

}  // namespace route_groups
