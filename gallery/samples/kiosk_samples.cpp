#include <QTimer>

#include "gallery_sample.h"
#include "screens/checkin/checkin_cubit.h"

namespace {

// A returning customer with points, so that the success screen shows them.
void knownCustomer(QObject* holder) {
    if (auto* cubit = qobject_cast<CheckinCubit*>(holder)) {
        CustomerModel customer;
        customer.userId = QStringLiteral("cust-6");
        customer.firstName = QStringLiteral("Evelyn");
        customer.points = 35;
        cubit->setCustomer(customer);
    }
}

}  // namespace

QList<GallerySample> gallery_samples::kiosk() {
    return {
        {.route = QStringLiteral("/fillPhone")},
        {.route = QStringLiteral("/fillName"), .state = QStringLiteral("empty")},
        {.route = QStringLiteral("/fillBirthday"), .state = QStringLiteral("empty")},
        {.route = QStringLiteral("/fillEmail"), .state = QStringLiteral("empty")},
        {.route = QStringLiteral("/selectService"),
         .state = QStringLiteral("known customer"),
         .opened = knownCustomer},
        {.route = QStringLiteral("/checkinSuccess"),
         .state = QStringLiteral("points"),
         .opened = knownCustomer},
    };
}
