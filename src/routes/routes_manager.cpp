#include "routes/routes_manager.h"

#include <QUrl>
#include <utility>
#include <vector>

#include "routes/route_page.h"

namespace {

struct RouteEntry {
    QString name;
    RoutesManager::Builder build;
};

// The route table, compared in order; the first equal name decides the page.
// Routes join it as their pages are built.
const std::vector<RouteEntry>& routeTable() {
    static const std::vector<RouteEntry> table;
    return table;
}

}  // namespace

std::unique_ptr<RoutePage> RoutesManager::generateRoute(const RouteSettings& settings) {
    for (const RouteEntry& entry : routeTable()) {
        if (entry.name == settings.name) {
            return entry.build(settings);
        }
    }
    return std::make_unique<RoutePage>(settings.name, settings.argument,
                                       pageUrl(QStringLiteral("routes/EmptyPage.qml")));
}

QUrl RoutesManager::pageUrl(const QString& relativePath) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Plumeo/") + relativePath);
}
