/*
 * Describes the check-in pages of the kiosk, from phone number to success. Each row uses the same
 * holder function, so the pages all work on the one CheckinCubit of the root scope and none of
 * them owns it.
 */
#include "routes/app_navigator.h"
#include "routes/root_scope.h"
#include "routes/route_page.h"
#include "routes/table/route_families.h"
#include "screens/checkin/checkin_cubit.h"

namespace route_table {

namespace {

// The kiosk's pages share the application-wide check-in holder.
RouteHolder checkinHolder(const RouteSettings&) {
    // The holder is looked up on each call, not kept, and the route settings are ignored. Without
    // a navigator or a root scope the borrowed pointer is null, so both have to be in place before
    // a kiosk page is opened.
    AppNavigator* navigator = navigatorKey();
    RootScope* root = navigator ? navigator->rootScope() : nullptr;
    return RouteHolder::borrow(root ? root->checkinCubit() : nullptr);
}

}  // namespace

std::vector<RouteRow> kioskRows() {
    namespace args = route_arguments;
    return {
        {QLatin1String("/fillPhone"), args::none(), &checkinHolder,
         QLatin1String("screens/checkin/FillPhoneScreen.qml")},
        {QLatin1String("/fillName"), args::none(), &checkinHolder,
         QLatin1String("screens/checkin/FillNameScreen.qml")},
        {QLatin1String("/fillBirthday"), args::none(), &checkinHolder,
         QLatin1String("screens/checkin/FillBirthdayScreen.qml")},
        {QLatin1String("/fillEmail"), args::none(), &checkinHolder,
         QLatin1String("screens/checkin/FillEmailScreen.qml")},
        {QLatin1String("/selectService"), args::none(), &checkinHolder,
         QLatin1String("screens/checkin/SelectServiceScreen.qml")},
        {QLatin1String("/checkinSuccess"), args::none(), &checkinHolder,
         QLatin1String("screens/checkin/CheckinSuccessScreen.qml")},
    };
}

}  // namespace route_table
