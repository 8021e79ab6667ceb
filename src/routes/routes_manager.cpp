#include "routes/routes_manager.h"

#include <QUrl>
#include <utility>
#include <vector>

#include "core/logging/app_logger.h"
#include "models/campaign_marketing/campaign_marketing_dto.h"
#include "models/customer/customer_model.h"
#include "models/service/service_category_dto.h"
#include "models/staff/staff_model.h"
#include "routes/app_navigator.h"
#include "routes/route_arguments.h"
#include "routes/route_groups.h"
#include "routes/route_page.h"
#include "screens/chat_ai/chat_screen_arg.h"
#include "screens/create_customer/customer_edit_arg.h"
#include "screens/google_review/google_review_cubit.h"
#include "screens/main_shell/main_shell_model.h"
#include "screens/settings/services/service_detail/service_route_arguments.h"
#include "screens/settings/setting_route_arg.h"
#include "utils/app_utils.h"

namespace {

namespace args = route_arguments;

struct RouteEntry {
    QString name;
    RouteArgumentCheck check;
    // Builds the page; none: the page of this route is not built yet (an empty page).
    RoutesManager::Builder build;
};

std::unique_ptr<RoutePage> emptyPage(const RouteSettings& s) {
    return std::make_unique<RoutePage>(
        s.name, s.argument, RoutesManager::pageUrl(QStringLiteral("routes/EmptyPage.qml")));
}

std::unique_ptr<RoutePage> mainShell(const RouteSettings& s) {
    AppNavigator* navigator = navigatorKey();
    RootScope* root = navigator ? navigator->rootScope() : nullptr;
    if (!root) {
        return emptyPage(s);
    }
    auto* model = new MainShellModel(*root->appCubit(), *root->notificationCubit());
    return std::make_unique<RoutePage>(
        s.name, s.argument,
        RoutesManager::pageUrl(QStringLiteral("screens/main_shell/MainShell.qml")), model);
}

// The page of a route that one of the screen families builds; an empty page otherwise.
std::unique_ptr<RoutePage> builtByGroup(const RouteSettings& s) {
    using Group = std::unique_ptr<RoutePage> (*)(const RouteSettings&);
    static constexpr Group groups[] = {
        &route_groups::buildAuthRoute,     &route_groups::buildCalendarRoute,
        &route_groups::buildBookingRoute,  &route_groups::buildCheckoutRoute,
        &route_groups::buildStaffRoute,    &route_groups::buildCatalogueRoute,
        &route_groups::buildCustomerRoute, &route_groups::buildKioskRoute,
        &route_groups::buildSettingsRoute, &route_groups::buildActivityRoute,
    };
    for (const Group group : groups) {
        if (auto page = group(s)) {
            return page;
        }
    }
    return emptyPage(s);
}

// The route table, compared in order; the first equal name decides the page.
const std::vector<RouteEntry>& routeTable() {
    // Argument classes of screens that are not built yet are checked by those screens.
    const RouteArgumentCheck anyArgument = args::none();
    static const std::vector<RouteEntry> table = {
        {QStringLiteral("/mainShell"), args::none(), &mainShell},
        {QStringLiteral("/choose_service"), args::none(), {}},
        {QStringLiteral("/choose_customer"), args::none(), {}},
        {QStringLiteral("/edit_customer"),
         args::required<CustomerEditArg>("a customer edit argument"),
         {}},
        {QStringLiteral("/customer_detail"), args::required<CustomerModel>("a customer"), {}},
        {QStringLiteral("/create_appointment"), args::requiredMap(), {}},
        {QStringLiteral("/create_block"), args::requiredMap(), {}},
        {QStringLiteral("/login"), anyArgument, {}},
        {QStringLiteral("/forgot_pass"), args::none(), {}},
        {QStringLiteral("/list_shop"), anyArgument, {}},
        {QStringLiteral("/fillPhone"), args::none(), {}},
        {QStringLiteral("/fillName"), args::none(), {}},
        {QStringLiteral("/fillBirthday"), args::none(), {}},
        {QStringLiteral("/fillEmail"), args::none(), {}},
        {QStringLiteral("/selectService"), args::none(), {}},
        {QStringLiteral("/checkinSuccess"), args::none(), {}},
        {QStringLiteral("/customers"), args::none(), {}},
        {QStringLiteral("/billingPaymentSuccess"), anyArgument, {}},
        {QStringLiteral("/checkoutPage"), anyArgument, {}},
        {QStringLiteral("/uploadPhotos"), anyArgument, {}},
        {QStringLiteral("/photoAlbum"), anyArgument, {}},
        {QStringLiteral("/signUp"), args::none(), {}},
        {QStringLiteral("/verifyPhoneNumber"), anyArgument, {}},
        {QStringLiteral("/verifyPhone"), anyArgument, {}},
        {QStringLiteral("/getStared"), args::none(), {}},
        {QStringLiteral("/businessHoursForCreateShop"), args::none(), {}},
        {QStringLiteral("/staffMemberForCreateShop"), args::none(), {}},
        {QStringLiteral("/createStaffMemberForCreateShop"), anyArgument, {}},
        {QStringLiteral("/createYourLogin"), anyArgument, {}},
        {QStringLiteral("/enterShopInfoForRegister"), args::none(), {}},
        {QStringLiteral("/activities"), args::none(), {}},
        {QStringLiteral("/chatScreen"), args::required<ChatScreenArg>("a conversation"), {}},
        {QStringLiteral("/staffMember"), args::staffMemberMap(), {}},
        {QStringLiteral("/staffMemberDetail"), anyArgument, {}},
        {QStringLiteral("/serviceScreen"), args::none(), {}},
        {QStringLiteral("/serviceCategoryDetail"),
         args::optional<ServiceCategoryDTO>("a service category"),
         {}},
        {QStringLiteral("/serviceDetail"),
         args::required<EnterServiceInformationArgument>("a service form argument"),
         {}},
        {QStringLiteral("/serviceInfoDetail"),
         args::required<ServiceDetailOfMobileViewArgument>("a service page argument"),
         {}},
        {QStringLiteral("/serviceAdvancedInfo"),
         args::required<ServiceDetailOfMobileViewArgument>("a service page argument"),
         {}},
        {QStringLiteral("/staffEnterInfo"), args::requiredMap(), {}},
        {QStringLiteral("/enterNewStaff"), args::none(), {}},
        {QStringLiteral("/campaignMarketing"), args::none(), {}},
        {QStringLiteral("/campaignMarketingInfo"),
         args::optional<CampaignMarketingDTO>("a campaign"),
         {}},
        {QStringLiteral("/campaignMarketingReview"),
         args::optional<CampaignMarketingDTO>("a campaign"),
         {}},
        {QStringLiteral("/staffService"), args::required<StaffModel>("a staff member"), {}},
        {QStringLiteral("/workingHours"), args::required<StaffModel>("a staff member"), {}},
        {QStringLiteral("/timeOff"), args::required<StaffModel>("a staff member"), {}},
        {QStringLiteral("/enterTimeOff"), anyArgument, {}},
        {QStringLiteral("/billingPage"), args::none(), {}},
        {QStringLiteral("/billingPaymentMethod"), anyArgument, {}},
        {QStringLiteral("/billingAddCredit"), anyArgument, {}},
        {QStringLiteral("/defaultViewSetting"), args::none(), {}},
        {QStringLiteral("/businessProfile"), args::none(), {}},
        {QStringLiteral("/businessDetails"), args::none(), {}},
        {QStringLiteral("/socialMedia"), args::none(), {}},
        {QStringLiteral("/businessHours"), args::none(), {}},
        {QStringLiteral("/holidayHours"), args::none(), {}},
        {QStringLiteral("/pointsAndReward"), args::none(), {}},
        {QStringLiteral("/googleReview"), args::none(), {}},
        {QStringLiteral("/createAReview"),
         args::required<GoogleReviewCubit*>("the reviews page's holder"),
         {}},
        {QStringLiteral("/blacklist"), args::none(), {}},
        {QStringLiteral("/settings"), args::optional<SettingRouteArg>("a settings argument"), {}},
        {QStringLiteral("/selectWaitingTime"), args::none(), {}},
        {QStringLiteral("/bookingSetting"), args::none(), {}},
        {QStringLiteral("/checkinSetting"), args::none(), {}},
        {QStringLiteral("/staffPermissions"), args::required<QString>("a staff id"), {}},
        {QStringLiteral("/report"), args::none(), {}},
        {QStringLiteral("/payroll"), args::none(), {}},
        {QStringLiteral("/daily"), args::none(), {}},
        {QStringLiteral("/selectTimePage"), anyArgument, {}},
        {QStringLiteral("/selectStaffPage"), args::none(), {}},
        {QStringLiteral("/notificationSettingScreen"), args::none(), {}},
    };
    return table;
}

}  // namespace

std::unique_ptr<RoutePage> RoutesManager::generateRoute(const RouteSettings& settings) {
    for (const RouteEntry& entry : routeTable()) {
        if (entry.name != settings.name) {
            continue;
        }
        const QString problem = entry.check(settings.argument);
        if (!problem.isEmpty()) {
            // A wrong argument is a programming error: the navigation is refused.
            logError(QStringLiteral("route argument refused"),
                     {.attrs = {{QStringLiteral("route.name"), settings.name},
                                {QStringLiteral("route.problem"), problem}}});
            return nullptr;
        }
        if (entry.build) {
            return entry.build(settings);
        }
        return builtByGroup(settings);
    }
    return emptyPage(settings);
}

QUrl RoutesManager::pageUrl(const QString& relativePath) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Plumeo/") + relativePath);
}

int RoutesManager::knownRouteCount() {
    return static_cast<int>(routeTable().size());
}
