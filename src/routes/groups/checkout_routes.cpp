/*
 * Builds the pages for checkout, billing, the payment receipt, the reports and the loyalty rules.
 * The builder handles checkout and billing names itself and passes the rest to a second chain for
 * the reports, whose null result means that no name matched. Most routes make a new holder from
 * their argument. The billing pages are different: the first one makes the holder and the pages
 * after it receive that same object as their argument, so they share its state.
 */
#include "routes/route_groups.h"
#include "routes/route_page.h"
#include "screens/billing/payment_method_cubit.h"
#include "screens/billing/payment_success_model.h"
#include "screens/checkout/checkout_page_model.h"
#include "screens/settings/point_and_reward/point_and_reward_cubit.h"
#include "screens/settings/report/payroll_cubit.h"
#include "screens/settings/report/select_staff_cubit.h"
#include "screens/settings/report/select_time_page_model.h"

namespace {

// "/checkoutPage": the checkout of the appointment given (or of a page argument that
// carries a panel's cancel action).
std::unique_ptr<RoutePage> checkoutPage(const RouteSettings& s) {
    // Stays at its defaults if the argument is neither of the two types, and the checkout then
    // opens without a given appointment.
    CheckoutPageArgument argument;
    // The full page argument is tried first because it can carry more than the appointment; a bare
    // appointment fills only the apt field.
    if (s.argument.canConvert<CheckoutPageArgument>()) {
        argument = s.argument.value<CheckoutPageArgument>();
    } else if (s.argument.canConvert<AppointmentModel>()) {
        argument.apt = s.argument.value<AppointmentModel>();
    }
    // The argument is moved into the model and must not be read after this. The page still gets
    // the untouched original through s.argument.
    auto* model = new CheckoutPageModel(std::move(argument));
    return std::make_unique<RoutePage>(
        s.name, s.argument,
        RoutesManager::pageUrl(QStringLiteral("screens/checkout/CheckoutPage.qml")), model);
}

std::unique_ptr<RoutePage> billingPage(const RouteSettings& s, const QString& page) {
    const QUrl url = RoutesManager::pageUrl(QStringLiteral("screens/billing/") + page);
    // Only this name makes a holder. The function is also called for the payment method and credit
    // pages, which must go on to the shared one below.
    if (s.name == QStringLiteral("/billingPage")) {
        return std::make_unique<RoutePage>(s.name, s.argument, url, new PaymentMethodCubit());
    }
    // The card and purchase pages use the billing page's holder and never close it.
    auto* given = qobject_cast<PaymentMethodCubit*>(s.argument.value<QObject*>());
    // If the argument held no PaymentMethodCubit, the cast gave null and the page has no holder.
    return std::make_unique<RoutePage>(s.name, s.argument, url, nullptr, given);
}

std::unique_ptr<RoutePage> receiptPage(const RouteSettings& s) {
    // An argument that does not convert gives a default PaymentSuccessArgument, so the receipt
    // page is built in that case too.
    auto* model = new PaymentSuccessModel(s.argument.value<PaymentSuccessArgument>());
    return std::make_unique<RoutePage>(
        s.name, s.argument,
        RoutesManager::pageUrl(QStringLiteral("screens/billing/PaymentSuccessPage.qml")), model);
}

// The reports, their pickers and the loyalty rules.
std::unique_ptr<RoutePage> reportPage(const RouteSettings& s) {
    // Captures the settings by reference, which holds because the lambda is used only before this
    // function returns.
    const auto page = [&s](const char* file, BaseCubit* holder) {
        return std::make_unique<RoutePage>(s.name, s.argument,
                                           RoutesManager::pageUrl(QLatin1String(file)), holder);
    };
    if (s.name == QStringLiteral("/pointsAndReward")) {
        return page("screens/settings/point_and_reward/PointsAndRewardPage.qml",
                    new PointAndRewardCubit());
    }
    if (s.name == QStringLiteral("/report")) {
        return page("screens/settings/report/ReportScreen.qml", nullptr);
    }
    if (s.name == QStringLiteral("/payroll")) {
        // The payroll and daily routes share one holder class; the flag is all that sets them
        // apart: false here, true for the daily page.
        return page("screens/settings/report/PayrollScreen.qml", new PayrollCubit(false));
    }
    if (s.name == QStringLiteral("/daily")) {
        return page("screens/settings/report/DailyScreen.qml", new PayrollCubit(true));
    }
    if (s.name == QStringLiteral("/selectTimePage")) {
        // The current choice is passed in so that the picker can start from it; without one it
        // starts from default SelectTimeArgs.
        const SelectTimeArgs current = s.argument.canConvert<SelectTimeArgs>()
                                           ? s.argument.value<SelectTimeArgs>()
                                           : SelectTimeArgs{};
        return page("screens/settings/report/SelectTimePage.qml", new SelectTimePageModel(current));
    }
    if (s.name == QStringLiteral("/selectStaffPage")) {
        return page("screens/settings/report/SelectStaffPage.qml", new SelectStaffCubit());
    }
    return nullptr;
}

}  // namespace

namespace route_groups {

std::unique_ptr<RoutePage> buildCheckoutRoute(const RouteSettings& s) {
    if (s.name == QStringLiteral("/checkoutPage")) {
        return checkoutPage(s);
    }
    if (s.name == QStringLiteral("/billingPage")) {
        return billingPage(s, QStringLiteral("BillingPage.qml"));
    }
    if (s.name == QStringLiteral("/billingPaymentMethod")) {
        return billingPage(s, QStringLiteral("PaymentMethodPage.qml"));
    }
    if (s.name == QStringLiteral("/billingAddCredit")) {
        return billingPage(s, QStringLiteral("AddCreditsPage.qml"));
    }
    if (s.name == QStringLiteral("/billingPaymentSuccess")) {
        return receiptPage(s);
    }
    // The page is tested and returned in one step, since reportPage builds a new page and holder
    // at each call and a second call would make another pair.
    if (auto report = reportPage(s)) {
        return report;
    }
    return nullptr;
}

}  // namespace route_groups
