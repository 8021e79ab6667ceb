/*
 * Turns a named navigation into a page by looking the name up in the route table, checking the
 * argument and only then building, so no holder is made from a refused argument. The same lookup
 * gives a route's page address without building anything.
 */
#include "routes/routes_manager.h"

#include <QUrl>

#include "core/logging/app_logger.h"
#include "routes/route_page.h"
#include "routes/route_table.h"
#include "utils/app_utils.h"

std::unique_ptr<RoutePage> RoutesManager::generateRoute(const RouteSettings& settings) {
    const RouteRow* row = route_table::find(route_table::rows(), settings.name);
    if (!row) {
        return route_table::emptyPage(settings);
    }
    const QString problem = row->check(settings.argument);
    if (!problem.isEmpty()) {
        // A wrong argument is a programming error: the navigation is refused.
        logError(QStringLiteral("route argument refused"),
                 {.attrs = {{QStringLiteral("route.name"), settings.name},
                            {QStringLiteral("route.problem"), problem}}});
        return nullptr;
    }
    return route_table::buildPage(*row, settings);
}

QUrl RoutesManager::pageUrlOf(const QString& name) {
    const RouteRow* row = route_table::find(route_table::rows(), name);
    if (!row) {
        return {};
    }
    // The device class is asked for only when the row has a tablet page; a row without one uses
    // its single page everywhere.
    return pageUrl(
        QString(row->tabletPage.isEmpty() ? row->page : row->pageFor(AppUtils::isTablet())));
}

QUrl RoutesManager::pageUrl(const QString& relativePath) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Plumeo/") + relativePath);
}

int RoutesManager::knownRouteCount() {
    return static_cast<int>(route_table::rows().size());
}
