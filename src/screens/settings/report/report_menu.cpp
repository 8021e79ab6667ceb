/*
 * Opens a report page by exact route name, and does nothing when there is no navigator.
 */
#include "screens/settings/report/report_menu.h"

#include "routes/app_navigator.h"

void ReportMenu::open(const QString& route) const {
    if (route != QStringLiteral("/payroll") && route != QStringLiteral("/daily")) {
        return;
    }
    if (AppNavigator* navigator = navigatorKey()) {
        navigator->pushNamed(route);
    }
}
