/*
 * Lets views open a settings route through the shared navigator.
 */
#include "screens/settings/widgets/setting_navigation.h"

#include "routes/app_navigator.h"

void SettingNavigation::push(const QString& route) {
    if (AppNavigator* navigator = navigatorKey()) {
        navigator->pushNamed(route);
    }
}
