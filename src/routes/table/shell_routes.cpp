/*
 * Supplies the route row of the main shell page, whose model is built over two cubits that the
 * root scope holds.
 */
#include "routes/app_navigator.h"
#include "routes/root_scope.h"
#include "routes/route_page.h"
#include "routes/table/route_families.h"
#include "screens/main_shell/main_shell_model.h"

namespace route_table {

namespace {

// The main shell over the root scope's holders; an empty page while there is no root.
std::unique_ptr<RoutePage> mainShell(const RouteRow& row, const RouteSettings& s) {
    AppNavigator* navigator = navigatorKey();
    // A missing navigator is folded into the missing-root case, so both end in the empty page
    // below.
    RootScope* root = navigator ? navigator->rootScope() : nullptr;
    if (!root) {
        return emptyPage(s);
    }
    return pageWith(row, s,
                    RouteHolder::own(std::make_unique<MainShellModel>(*root->appCubit(),
                                                                      *root->notificationCubit())));
}

}  // namespace

std::vector<RouteRow> shellRows() {
    namespace args = route_arguments;
    // The holder entry is null because this row brings its own page function, which needs the root
    // scope as well as the settings.
    return {
        {QLatin1String("/mainShell"),
         args::none(),
         nullptr,
         QLatin1String("screens/main_shell/MainShell.qml"),
         {},
         &mainShell},
    };
}

}  // namespace route_table
