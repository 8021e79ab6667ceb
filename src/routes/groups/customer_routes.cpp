/*
 * Route names are compared one after another in buildCustomerRoute, and a match returns a new
 * RoutePage carrying the name, the argument and the QML address from RoutesManager::pageUrl. The
 * routes differ in the state holder they pass: a new one as fourth argument, which the page owns,
 * a borrowed one as fifth, or none at all. A null result means the name is not handled here.
 */
#include "routes/route_groups.h"
#include "routes/route_page.h"
#include "screens/google_review/google_review_cubit.h"
#include "screens/settings/blacklist/blacklist_cubit.h"
#include "screens/settings/customer/customer_detail_cubit.h"

namespace route_groups {

namespace {

std::unique_ptr<RoutePage> editCustomer(const RouteSettings& s) {
    return std::make_unique<RoutePage>(
        s.name, s.argument,
        RoutesManager::pageUrl(QStringLiteral("screens/create_customer/CustomerEditScreen.qml")));
}

}  // namespace

std::unique_ptr<RoutePage> buildCustomerRoute(const RouteSettings& s) {
    if (s.name == QStringLiteral("/edit_customer")) {
        return editCustomer(s);
    }
    if (s.name == QStringLiteral("/customer_detail")) {
        // An argument that cannot be read as a CustomerModel gives a default-constructed one, so
        // the holder is created either way.
        return std::make_unique<RoutePage>(
            s.name, s.argument,
            RoutesManager::pageUrl(
                QStringLiteral("screens/settings/customer/CustomerDetailScreen.qml")),
            new CustomerDetailCubit(s.argument.value<CustomerModel>()));
    }
    if (s.name == QStringLiteral("/blacklist")) {
        return std::make_unique<RoutePage>(
            s.name, s.argument,
            RoutesManager::pageUrl(QStringLiteral("screens/settings/blacklist/BlacklistPage.qml")),
            new BlacklistCubit());
    }
    if (s.name == QStringLiteral("/googleReview")) {
        return std::make_unique<RoutePage>(
            s.name, s.argument,
            RoutesManager::pageUrl(QStringLiteral("screens/google_review/GoogleReviewScreen.qml")),
            new GoogleReviewCubit());
    }
    // An argument of another type gives a null pointer here, and the page then opens without a
    // holder.
    if (s.name == QStringLiteral("/createAReview")) {
        // The reviews page's holder, shown here without being owned.
        return std::make_unique<RoutePage>(
            s.name, s.argument,
            RoutesManager::pageUrl(QStringLiteral("screens/google_review/CreateReply.qml")),
            nullptr, s.argument.value<GoogleReviewCubit*>());
    }
    if (s.name == QStringLiteral("/customers")) {
        return std::make_unique<RoutePage>(
            s.name, s.argument,
            RoutesManager::pageUrl(
                QStringLiteral("screens/settings/customer/CustomerListScreen.qml")));
    }
    return nullptr;
}

}  // namespace route_groups
