/*
 * Describes the service catalogue pages, some of which have a second page file for tablets after
 * the one for phones. The list, category and service pages own their holders. The two narrower
 * form pages don't: they work on the holder of the page that opened them, which therefore has to
 * stay alive while they are shown.
 */
#include "models/service/service_category_dto.h"
#include "routes/route_page.h"
#include "routes/table/route_families.h"
#include "screens/settings/services/catalogue/setting_service_cubit.h"
#include "screens/settings/services/category_detail/category_detail_cubit.h"
#include "screens/settings/services/service_detail/service_detail_cubit.h"
#include "screens/settings/services/service_detail/service_route_arguments.h"

namespace route_table {

namespace {

RouteHolder category(const RouteSettings& s) {
    // Stays empty when no category is given, so the cubit can tell that case from a default
    // ServiceCategoryDTO.
    std::optional<ServiceCategoryDTO> category;
    if (s.argument.metaType() == QMetaType::fromType<ServiceCategoryDTO>()) {
        category = s.argument.value<ServiceCategoryDTO>();
    }
    return RouteHolder::own(std::make_unique<CategoryDetailCubit>(category));
}

RouteHolder service(const RouteSettings& s) {
    // Relies on the row's required check: for an unrelated type value() would quietly give a
    // default argument.
    const auto arg = s.argument.value<EnterServiceInformationArgument>();
    return RouteHolder::own(std::make_unique<ServiceDetailCubit>(arg.categories, arg.service));
}

// The field and staff pages borrow the holder of the page that opened them.
RouteHolder openerHolder(const RouteSettings& s) {
    // The argument read here is a temporary copy, gone after this statement; only the plain
    // pointer goes on, so it doesn't keep the holder alive.
    return RouteHolder::borrow(s.argument.value<ServiceDetailOfMobileViewArgument>().cubit.data());
}

}  // namespace

std::vector<RouteRow> catalogueRows() {
    namespace args = route_arguments;
    // Both form pages share this one check, so a change to what they accept is made here once.
    const RouteArgumentCheck servicePage =
        args::required<ServiceDetailOfMobileViewArgument>("a service page argument");
    return {
        {QLatin1String("/serviceScreen"), args::none(), &newHolder<SettingServiceCubit>,
         QLatin1String("screens/settings/services/catalogue/ServiceMobileScreen.qml"),
         QLatin1String("screens/settings/services/catalogue/ServicesScreen.qml")},
        {QLatin1String("/serviceCategoryDetail"),
         args::optional<ServiceCategoryDTO>("a service category"), &category,
         QLatin1String("screens/settings/services/category_detail/EnterCategoryInfoMobileView.qml"),
         QLatin1String("screens/settings/services/category_detail/EnterCategoryInformation.qml")},
        {QLatin1String("/serviceDetail"),
         args::required<EnterServiceInformationArgument>("a service form argument"), &service,
         QLatin1String("screens/settings/services/service_detail/ServiceDetailMobileView.qml"),
         QLatin1String("screens/settings/services/service_detail/EnterServiceInformation.qml")},
        {QLatin1String("/serviceInfoDetail"), servicePage, &openerHolder,
         QLatin1String("screens/settings/services/service_detail/EnterServiceInfoMobileView.qml")},
        {QLatin1String("/serviceAdvancedInfo"), servicePage, &openerHolder,
         QLatin1String(
             "screens/settings/services/service_detail/ServiceAdvanceInfoMobileView.qml")},
    };
}

}  // namespace route_table
