#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class RoutePage;

// The name and argument of one named navigation.
struct RouteSettings {
    QString name;
    QVariant argument;
};

// The named-route factory: maps a route name to its page and the page's state holder.
class RoutesManager {
public:
    RoutesManager() = delete;

    using Builder = std::function<std::unique_ptr<RoutePage>(const RouteSettings&)>;

    // An unknown name gives an empty page; an argument that does not fit the route's
    // rule gives nothing (the navigation is refused, with an error log).
    static std::unique_ptr<RoutePage> generateRoute(const RouteSettings& settings);
    // How many route names the table knows.
    static int knownRouteCount();

    // The page file a route shows for the current device class, without building the
    // page or its holder: what start-up compiles ahead. Empty for an unknown name.
    static QUrl pageUrlOf(const QString& name);

    // The address of a page component of the application's QML module, by its path under
    // src/ ("routes/EmptyPage.qml").
    static QUrl pageUrl(const QString& relativePath);
};
