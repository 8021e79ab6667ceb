/*
 * Calendar pages are opened as a bottom sheet in a fixed order: check the argument, build the
 * page, open the sheet, then wait for it to close. The sheet-only table is consulted first, and
 * other names go through RoutesManager.
 */
#include "routes/navigation_state_ext.h"

#include <QCoro/QCoroSignal>
#include <QPointer>

#include "core/logging/app_logger.h"
#include "routes/app_navigator.h"
#include "routes/route_arguments.h"
#include "routes/route_page.h"
#include "routes/route_table.h"
#include "routes/routes_manager.h"
#include "utils/app_utils.h"

namespace {

namespace args = route_arguments;

// Returns an empty text when the argument fits. A row in the sheet table decides first, then the
// two map-based names.
QString checkSheetArgument(const QString& name, const QVariant& argument) {
    if (const RouteRow* row = route_table::find(route_table::sheetRows(), name)) {
        return row->check(argument);
    }
    if (name == QStringLiteral("/create_appointment") || name == QStringLiteral("/create_block")) {
        return args::requiredMap()(argument);
    }
    // "/checkoutPage" takes its screen's argument class; unknown names show an empty sheet.
    return {};
}

}  // namespace

std::unique_ptr<RoutePage> NavigationStateExt::sheetPage(const QString& name,
                                                         const QVariant& argument) {
    // The check is repeated because this method can also be called directly.
    if (!checkSheetArgument(name, argument).isEmpty()) {
        return nullptr;
    }
    const RouteSettings settings{name, argument};
    const RouteRow* sheetOnly = route_table::find(route_table::sheetRows(), name);
    std::unique_ptr<RoutePage> page = sheetOnly ? route_table::buildPage(*sheetOnly, settings)
                                                : RoutesManager::generateRoute(settings);
    if (!page) {
        page = route_table::emptyPage(settings);
    }
    return page;
}

double NavigationStateExt::heightFraction(const QString& name, bool isTablet) {
    // Tested before the device class, so this page gets 0.9 on phones too.
    if (name == QStringLiteral("/checkoutPage")) {
        return 0.9;
    }
    return isTablet ? 0.7 : 1.0;
}

QCoro::Task<QVariant> NavigationStateExt::showCupertinoModalNamed(AppNavigator& navigator,
                                                                  QString name, QVariant argument) {
    // Checking here first lets a refusal be logged with its reason, and it means sheetPage below
    // cannot return null.
    const QString problem = checkSheetArgument(name, argument);
    if (!problem.isEmpty()) {
        logError(QStringLiteral("route argument refused"),
                 {.attrs = {{QStringLiteral("route.name"), name},
                            {QStringLiteral("route.problem"), problem}}});
        co_return QVariant();
    }
    auto page = sheetPage(name, argument);
    QPointer<AppNavigator> guard(&navigator);
    navigator.openSheet(std::move(page), heightFraction(name, AppUtils::isTablet()));
    // The coroutine is suspended until the signal arrives, and the signal's value becomes the
    // result.
    const QVariant result = co_await qCoro(guard.data(), &AppNavigator::sheetClosed);
    co_return result;
}
