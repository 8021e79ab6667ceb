/*
 * Describes the customer, review and blacklist pages. Where a row has no holder function, no
 * holder comes from the row; the others own a fresh one, except the reply page, which borrows the
 * reviews page's cubit so that both work on the same one.
 */
#include "models/customer/customer_model.h"
#include "routes/route_page.h"
#include "routes/table/route_families.h"
#include "screens/create_customer/customer_edit_arg.h"
#include "screens/google_review/google_review_cubit.h"
#include "screens/settings/blacklist/blacklist_cubit.h"
#include "screens/settings/customer/customer_detail_cubit.h"

namespace route_table {

namespace {

RouteHolder customerDetail(const RouteSettings& s) {
    // The customer is copied out of the variant; the row's required check comes first, as value()
    // would turn an unrelated type into a default customer.
    return RouteHolder::own(
        std::make_unique<CustomerDetailCubit>(s.argument.value<CustomerModel>()));
}

// The reviews page's holder, shown here without being owned.
RouteHolder reviewsHolder(const RouteSettings& s) {
    // The pointer is read as GoogleReviewCubit* directly; an argument that can't give one comes
    // out as null.
    return RouteHolder::borrow(s.argument.value<GoogleReviewCubit*>());
}

}  // namespace

std::vector<RouteRow> customerRows() {
    namespace args = route_arguments;
    return {
        {QLatin1String("/edit_customer"),
         args::required<CustomerEditArg>("a customer edit argument"), nullptr,
         QLatin1String("screens/create_customer/CustomerEditScreen.qml")},
        {QLatin1String("/customer_detail"), args::required<CustomerModel>("a customer"),
         &customerDetail, QLatin1String("screens/settings/customer/CustomerDetailScreen.qml")},
        {QLatin1String("/customers"), args::none(), nullptr,
         QLatin1String("screens/settings/customer/CustomerListScreen.qml")},
        {QLatin1String("/googleReview"), args::none(), &newHolder<GoogleReviewCubit>,
         QLatin1String("screens/google_review/GoogleReviewScreen.qml")},
        {QLatin1String("/createAReview"),
         args::required<GoogleReviewCubit*>("the reviews page's holder"), &reviewsHolder,
         QLatin1String("screens/google_review/CreateReply.qml")},
        {QLatin1String("/blacklist"), args::none(), &newHolder<BlacklistCubit>,
         QLatin1String("screens/settings/blacklist/BlacklistPage.qml")},
    };
}

}  // namespace route_table
