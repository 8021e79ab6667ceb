/*
 * Builds the pages of the service catalogue: the list, a category, a service and the two pages
 * that edit parts of a service. The list, category and service routes each make a new holder and
 * choose a tablet or a phone layout. The two part pages make none: they take the holder carried in
 * their argument, so edits there act on the same state as the page that opened them.
 */
#include "routes/route_groups.h"
#include "routes/route_page.h"
#include "screens/settings/services/catalogue/setting_service_cubit.h"
#include "screens/settings/services/category_detail/category_detail_cubit.h"
#include "screens/settings/services/service_detail/service_detail_cubit.h"
#include "screens/settings/services/service_detail/service_route_arguments.h"
#include "utils/app_utils.h"

namespace route_groups {

namespace {

// The trailing slash matters, since page paths are appended directly:
// "catalogue/ServicesScreen.qml" becomes "screens/settings/services/catalogue/ServicesScreen.qml".
const QString kFolder = QStringLiteral("screens/settings/services/");

std::unique_ptr<RoutePage> servicePage(const RouteSettings& s) {
    // If the argument is of another type that cannot be converted, this gives a default one, and
    // the holder starts from its default categories and service.
    const auto arg = s.argument.value<EnterServiceInformationArgument>();
    auto* holder = new ServiceDetailCubit(arg.categories, arg.service);
    // The layout is chosen once, when the route is built. Both layouts get the same kind of
    // holder, so a change to it must suit both QML files.
    const QString page = AppUtils::isTablet()
                             ? QStringLiteral("service_detail/EnterServiceInformation.qml")
                             : QStringLiteral("service_detail/ServiceDetailMobileView.qml");
    return std::make_unique<RoutePage>(s.name, s.argument, RoutesManager::pageUrl(kFolder + page),
                                       holder);
}

// The field and staff pages borrow the holder of the page that opened them.
std::unique_ptr<RoutePage> borrowingPage(const RouteSettings& s, const QString& page) {
    // An argument without a cubit leaves the pointer null, and the page is then built with no
    // holder. The null fourth argument keeps the page from being given a holder of its own.
    const auto arg = s.argument.value<ServiceDetailOfMobileViewArgument>();
    return std::make_unique<RoutePage>(s.name, s.argument, RoutesManager::pageUrl(kFolder + page),
                                       nullptr, arg.cubit.data());
}

std::unique_ptr<RoutePage> cataloguePage(const RouteSettings& s) {
    const QString page = AppUtils::isTablet() ? QStringLiteral("catalogue/ServicesScreen.qml")
                                              : QStringLiteral("catalogue/ServiceMobileScreen.qml");
    return std::make_unique<RoutePage>(s.name, s.argument, RoutesManager::pageUrl(kFolder + page),
                                       new SettingServiceCubit());
}

std::unique_ptr<RoutePage> categoryPage(const RouteSettings& s) {
    // Stays unset unless a ServiceCategoryDTO was passed, so the holder can tell opening without a
    // category from opening an existing one.
    std::optional<ServiceCategoryDTO> category;
    if (s.argument.metaType() == QMetaType::fromType<ServiceCategoryDTO>()) {
        category = s.argument.value<ServiceCategoryDTO>();
    }
    const QString page = AppUtils::isTablet()
                             ? QStringLiteral("category_detail/EnterCategoryInformation.qml")
                             : QStringLiteral("category_detail/EnterCategoryInfoMobileView.qml");
    return std::make_unique<RoutePage>(s.name, s.argument, RoutesManager::pageUrl(kFolder + page),
                                       new CategoryDetailCubit(category));
}

}  // namespace

std::unique_ptr<RoutePage> buildCatalogueRoute(const RouteSettings& s) {
    if (s.name == QStringLiteral("/serviceScreen")) {
        return cataloguePage(s);
    }
    if (s.name == QStringLiteral("/serviceCategoryDetail")) {
        return categoryPage(s);
    }
    if (s.name == QStringLiteral("/serviceDetail")) {
        return servicePage(s);
    }
    // This route and the next have only a phone layout, so the device is not checked.
    if (s.name == QStringLiteral("/serviceInfoDetail")) {
        return borrowingPage(s, QStringLiteral("service_detail/EnterServiceInfoMobileView.qml"));
    }
    if (s.name == QStringLiteral("/serviceAdvancedInfo")) {
        return borrowingPage(s, QStringLiteral("service_detail/ServiceAdvanceInfoMobileView.qml"));
    }
    return nullptr;
}

}  // namespace route_groups
