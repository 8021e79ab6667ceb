#pragma once

#include <QLatin1String>
#include <QPointer>
#include <memory>
#include <vector>

#include "core/base/base_cubit.h"
#include "routes/route_arguments.h"
#include "routes/routes_manager.h"

class RoutePage;

// The state holder a route hands to its page: one the page owns (closed and deleted with
// it), one given by the code that opened the route (only shown), or none.
struct RouteHolder {
    std::unique_ptr<BaseCubit> owned;
    QPointer<QObject> given;

    static RouteHolder own(std::unique_ptr<BaseCubit> holder) { return {std::move(holder), {}}; }
    static RouteHolder borrow(QObject* holder) { return {nullptr, holder}; }
};

struct RouteRow;

// Makes the page's holder from the route's argument, once the argument passed its rule.
using HolderBuilder = RouteHolder (*)(const RouteSettings& settings);
// Builds the whole page of a route that needs more than a holder and its row's page;
// none refuses the navigation.
using PageBuilder = std::unique_ptr<RoutePage> (*)(const RouteRow& row,
                                                   const RouteSettings& settings);

// One route: its name, the rule its argument must pass, the maker of its holder (none: the
// page has no holder from its route) and its page, the path of the QML file under src/.
// A route with its own tablet layout names that file too; a route with special needs
// names the builder that makes its whole page.
struct RouteRow {
    QLatin1String name;
    RouteArgumentCheck check;
    HolderBuilder holder = nullptr;
    QLatin1String page;
    QLatin1String tabletPage = {};
    PageBuilder build = nullptr;

    // The page's file for the device class (the tablet file where there is one).
    QLatin1String pageFor(bool isTablet) const {
        return isTablet && !tabletPage.isEmpty() ? tabletPage : page;
    }
};

namespace route_table {

// A holder of type H made with nothing, owned by the page.
template <typename H>
RouteHolder newHolder(const RouteSettings&) {
    return RouteHolder::own(std::make_unique<H>());
}

// The named routes that RoutesManager resolves, one row per name.
const std::vector<RouteRow>& rows();
// The routes that open only as a bottom sheet (NavigationStateExt), out of the names the
// navigator knows; one row per name, none shared with rows().
const std::vector<RouteRow>& sheetRows();

// The row of that name in the table, or none.
const RouteRow* find(const std::vector<RouteRow>& table, const QString& name);

// The page of a row whose argument passed its rule: its builder's page, or its page file
// over the holder its holder builder makes.
std::unique_ptr<RoutePage> buildPage(const RouteRow& row, const RouteSettings& settings);
// The row's page file (for the device class) over this holder.
std::unique_ptr<RoutePage> pageWith(const RouteRow& row, const RouteSettings& settings,
                                    RouteHolder holder);
// The page of a name that has no page of its own.
std::unique_ptr<RoutePage> emptyPage(const RouteSettings& settings);

}  // namespace route_table
