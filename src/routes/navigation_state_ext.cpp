#include "routes/navigation_state_ext.h"

#include <QCoro/QCoroSignal>
#include <QPointer>
#include <QVariantMap>

#include "core/logging/app_logger.h"
#include "models/appointment/appointment_model.h"
#include "routes/app_navigator.h"
#include "routes/route_arguments.h"
#include "routes/route_groups.h"
#include "routes/route_page.h"
#include "routes/routes_manager.h"
#include "utils/app_utils.h"

namespace {

namespace args = route_arguments;

// The detail sheet's map needs its appointment.
QString detailArgument(const QVariant& a) {
    if (!args::requiredMap()(a).isEmpty()) {
        return QStringLiteral("a map required");
    }
    return a.toMap().value(QStringLiteral("apt")).metaType() ==
                   QMetaType::fromType<AppointmentModel>()
               ? QString()
               : QStringLiteral("\"apt\" required");
}

QString checkSheetArgument(const QString& name, const QVariant& argument) {
    if (name == QStringLiteral("/create_appointment") || name == QStringLiteral("/create_block")) {
        return args::requiredMap()(argument);
    }
    if (name == QStringLiteral("/detail_appointment")) {
        return detailArgument(argument);
    }
    if (name == QStringLiteral("/appointmentHistory")) {
        return args::required<QString>("a customer id")(argument);
    }
    // "/checkoutPage" takes its screen's argument class; unknown names show an empty sheet.
    return {};
}

}  // namespace

std::unique_ptr<RoutePage> NavigationStateExt::sheetPage(const QString& name,
                                                         const QVariant& argument) {
    if (!checkSheetArgument(name, argument).isEmpty()) {
        return nullptr;
    }
    const RouteSettings settings{name, argument};
    std::unique_ptr<RoutePage> page;
    if (name == QStringLiteral("/detail_appointment") ||
        name == QStringLiteral("/appointmentHistory")) {
        page = route_groups::buildBookingRoute(settings);
    } else {
        page = RoutesManager::generateRoute(settings);
    }
    if (!page) {
        page = std::make_unique<RoutePage>(
            name, argument, RoutesManager::pageUrl(QStringLiteral("routes/EmptyPage.qml")));
    }
    return page;
}

double NavigationStateExt::heightFraction(const QString& name, bool isTablet) {
    if (name == QStringLiteral("/checkoutPage")) {
        return 0.9;
    }
    return isTablet ? 0.7 : 1.0;
}

QCoro::Task<QVariant> NavigationStateExt::showCupertinoModalNamed(AppNavigator& navigator,
                                                                  QString name, QVariant argument) {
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
    const QVariant result = co_await qCoro(guard.data(), &AppNavigator::sheetClosed);
    co_return result;
}
