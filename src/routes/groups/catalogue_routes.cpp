#include "routes/route_groups.h"
#include "routes/route_page.h"
#include "screens/settings/services/service_detail/service_detail_cubit.h"
#include "screens/settings/services/service_detail/service_route_arguments.h"
#include "utils/app_utils.h"

namespace route_groups {

namespace {

const QString kFolder = QStringLiteral("screens/settings/services/");

std::unique_ptr<RoutePage> servicePage(const RouteSettings& s) {
    const auto arg = s.argument.value<EnterServiceInformationArgument>();
    auto* holder = new ServiceDetailCubit(arg.categories, arg.service);
    const QString page = AppUtils::isTablet()
                             ? QStringLiteral("service_detail/EnterServiceInformation.qml")
                             : QStringLiteral("service_detail/ServiceDetailMobileView.qml");
    return std::make_unique<RoutePage>(s.name, s.argument, RoutesManager::pageUrl(kFolder + page),
                                       holder);
}

// The field and staff pages borrow the holder of the page that opened them.
std::unique_ptr<RoutePage> borrowingPage(const RouteSettings& s, const QString& page) {
    const auto arg = s.argument.value<ServiceDetailOfMobileViewArgument>();
    return std::make_unique<RoutePage>(s.name, s.argument, RoutesManager::pageUrl(kFolder + page),
                                       nullptr, arg.cubit.data());
}

}  // namespace

std::unique_ptr<RoutePage> buildCatalogueRoute(const RouteSettings& s) {
    if (s.name == QStringLiteral("/serviceDetail")) {
        return servicePage(s);
    }
    if (s.name == QStringLiteral("/serviceInfoDetail")) {
        return borrowingPage(s, QStringLiteral("service_detail/EnterServiceInfoMobileView.qml"));
    }
    if (s.name == QStringLiteral("/serviceAdvancedInfo")) {
        return borrowingPage(s, QStringLiteral("service_detail/ServiceAdvanceInfoMobileView.qml"));
    }
    return nullptr;
}

}  // namespace route_groups
