#include "routes/route_page.h"
#include "routes/table/route_families.h"
#include "screens/billing/payment_method_cubit.h"
#include "screens/billing/payment_success_model.h"
#include "screens/checkout/checkout_page_model.h"

namespace route_table {

namespace {

// The checkout of the appointment given (or of a page argument that carries a panel's
// cancel action).
RouteHolder checkout(const RouteSettings& s) {
    CheckoutPageArgument argument;
    if (s.argument.canConvert<CheckoutPageArgument>()) {
        argument = s.argument.value<CheckoutPageArgument>();
    } else if (s.argument.canConvert<AppointmentModel>()) {
        argument.apt = s.argument.value<AppointmentModel>();
    }
    return RouteHolder::own(std::make_unique<CheckoutPageModel>(std::move(argument)));
}

// The card and purchase pages use the billing page's holder and never close it.
RouteHolder billingHolder(const RouteSettings& s) {
    return RouteHolder::borrow(qobject_cast<PaymentMethodCubit*>(s.argument.value<QObject*>()));
}

RouteHolder receipt(const RouteSettings& s) {
    return RouteHolder::own(
        std::make_unique<PaymentSuccessModel>(s.argument.value<PaymentSuccessArgument>()));
}

}  // namespace

std::vector<RouteRow> checkoutRows() {
    namespace args = route_arguments;
    // These routes read their argument class themselves.
    const RouteArgumentCheck anyArgument = args::none();
    return {
        {QLatin1String("/checkoutPage"), anyArgument, &checkout,
         QLatin1String("screens/checkout/CheckoutPage.qml")},
        {QLatin1String("/billingPaymentSuccess"), anyArgument, &receipt,
         QLatin1String("screens/billing/PaymentSuccessPage.qml")},
        {QLatin1String("/billingPage"), args::none(), &newHolder<PaymentMethodCubit>,
         QLatin1String("screens/billing/BillingPage.qml")},
        {QLatin1String("/billingPaymentMethod"), anyArgument, &billingHolder,
         QLatin1String("screens/billing/PaymentMethodPage.qml")},
        {QLatin1String("/billingAddCredit"), anyArgument, &billingHolder,
         QLatin1String("screens/billing/AddCreditsPage.qml")},
    };
}

}  // namespace route_table
