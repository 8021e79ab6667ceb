#include "routes/route_groups.h"
#include "routes/route_page.h"
#include "screens/checkout/checkout_page_model.h"

namespace {

// "/checkoutPage": the checkout of the appointment given (or of a page argument that
// carries a panel's cancel action).
std::unique_ptr<RoutePage> checkoutPage(const RouteSettings& s) {
    CheckoutPageArgument argument;
    if (s.argument.canConvert<CheckoutPageArgument>()) {
        argument = s.argument.value<CheckoutPageArgument>();
    } else if (s.argument.canConvert<AppointmentModel>()) {
        argument.apt = s.argument.value<AppointmentModel>();
    }
    auto* model = new CheckoutPageModel(std::move(argument));
    return std::make_unique<RoutePage>(
        s.name, s.argument,
        RoutesManager::pageUrl(QStringLiteral("screens/checkout/CheckoutPage.qml")), model);
}

}  // namespace

namespace route_groups {

std::unique_ptr<RoutePage> buildCheckoutRoute(const RouteSettings& s) {
    if (s.name == QStringLiteral("/checkoutPage")) {
        return checkoutPage(s);
    }
    return nullptr;
}

}  // namespace route_groups
