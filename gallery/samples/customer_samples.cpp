#include "gallery_sample.h"

#include "models/customer/customer_model.h"
#include "screens/create_customer/customer_edit_arg.h"

namespace {

CustomerModel demoCustomer() {
    CustomerModel c;
    c.userId = QStringLiteral("cust-1");
    c.customerName = QStringLiteral("Sophia Johnson");
    c.firstName = QStringLiteral("Sophia Johnson");
    c.phoneNumber = QStringLiteral("5125552000");
    c.phoneCode = QStringLiteral("1");
    c.email = QStringLiteral("sophia.johnson@mail.test");
    return c;
}

}  // namespace

QList<GallerySample> gallery_samples::customer() {
    return {
        {.route = QStringLiteral("/edit_customer"),
         .state = QStringLiteral("create"),
         .argument =
             [] {
                 return QVariant::fromValue(CustomerEditArg{CustomerModel{}, {}});
             }},
        {.route = QStringLiteral("/edit_customer"),
         .state = QStringLiteral("edit"),
         .argument =
             [] {
                 return QVariant::fromValue(CustomerEditArg{demoCustomer(), {}});
             }},
        {.route = QStringLiteral("/edit_customer"),
         .state = QStringLiteral("edit-staff"),
         .argument =
             [] {
                 return QVariant::fromValue(CustomerEditArg{demoCustomer(), {}});
             },
         .asStaff = true},
        {.route = QStringLiteral("/customers"), .state = QStringLiteral("loaded")},
        {.route = QStringLiteral("/customers"), .state = QStringLiteral("staff"), .asStaff = true},
        {.route = QStringLiteral("/blacklist"), .state = QStringLiteral("loaded")},
        {.route = QStringLiteral("/googleReview"), .state = QStringLiteral("loaded")},
        {.route = QStringLiteral("/customer_detail"),
         .state = QStringLiteral("loaded"),
         .argument = [] { return QVariant::fromValue(demoCustomer()); }},
    };
}
