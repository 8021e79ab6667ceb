/*
 * Joins the route families into one table and turns a row into a page. A caller finds the row by
 * name, checks the argument with the row's rule and then calls buildPage, which does not check it
 * again.
 */
#include "routes/route_table.h"

#include <QUrl>
#include <algorithm>
#include <utility>

#include "routes/route_page.h"
#include "routes/table/route_families.h"
#include "utils/app_utils.h"

namespace route_table {

const std::vector<RouteRow>& rows() {
    // Built once and never changed, so the row pointers returned by find stay valid.
    static const std::vector<RouteRow> table = [] {
        std::vector<RouteRow> joined;
        for (auto family :
             {&shellRows, &authRows, &bookingRows, &checkoutRows, &reportRows, &staffRows,
              &catalogueRows, &customerRows, &kioskRows, &settingsRows, &activityRows}) {
            std::vector<RouteRow> part = family();
            std::move(part.begin(), part.end(), std::back_inserter(joined));
        }
        return joined;
    }();
    return table;
}

const std::vector<RouteRow>& sheetRows() {
    static const std::vector<RouteRow> table = bookingSheetRows();
    return table;
}

const RouteRow* find(const std::vector<RouteRow>& table, const QString& name) {
    // A linear search returns the first match, so a repeated name would hide the later row.
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&name](const RouteRow& r) { return r.name == name; });
    return it == table.end() ? nullptr : &*it;
}

std::unique_ptr<RoutePage> buildPage(const RouteRow& row, const RouteSettings& settings) {
    // A row's own builder takes over completely: its holder function is not called here, and a
    // null from it is passed on.
    if (row.build) {
        return row.build(row, settings);
    }
    return pageWith(row, settings, row.holder ? row.holder(settings) : RouteHolder{});
}

std::unique_ptr<RoutePage> pageWith(const RouteRow& row, const RouteSettings& settings,
                                    RouteHolder holder) {
    // The device class is asked only by routes with a tablet layout of their own.
    const QLatin1String file =
        row.tabletPage.isEmpty() ? row.page : row.pageFor(AppUtils::isTablet());
    // Ownership leaves the unique_ptr here and passes to the page, which becomes the holder's
    // parent.
    return std::make_unique<RoutePage>(settings.name, settings.argument,
                                       RoutesManager::pageUrl(QString(file)),
                                       holder.owned.release(), holder.given.data());
}

std::unique_ptr<RoutePage> emptyPage(const RouteSettings& settings) {
    return std::make_unique<RoutePage>(
        settings.name, settings.argument,
        RoutesManager::pageUrl(QStringLiteral("routes/EmptyPage.qml")));
}

}  // namespace route_table
