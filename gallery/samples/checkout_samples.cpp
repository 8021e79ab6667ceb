#include "gallery_sample.h"

#include <QCoreApplication>

#include "models/appointment/appointment_model.h"
#include "screens/biiling/payment_method_cubit.h"
#include "screens/biiling/payment_success_argument.h"

namespace {

// A seeded booking by its group id.
QVariant seededBooking(const char* groupId) {
    AppointmentModel apt;
    apt.appointmentId = QString::fromLatin1(groupId);
    return QVariant::fromValue(apt);
}

// The billing pages share the billing page's holder; the gallery keeps one for the run.
QVariant billingHolder() {
    return QVariant::fromValue(static_cast<QObject*>(new PaymentMethodCubit(qApp)));
}

}  // namespace

QList<GallerySample> gallery_samples::checkout() {
    return {
        {.route = QStringLiteral("/checkoutPage"),
         .state = QStringLiteral("open"),
         .argument = [] { return seededBooking("grp-37"); },
         .sheet = true},
        {.route = QStringLiteral("/checkoutPage"),
         .state = QStringLiteral("closed"),
         .argument = [] { return seededBooking("grp-1"); },
         .sheet = true},
        {.route = QStringLiteral("/billingPage")},
        {.route = QStringLiteral("/billingPaymentMethod"),
         .state = QStringLiteral("form"),
         .argument = billingHolder},
        {.route = QStringLiteral("/billingAddCredit"), .argument = billingHolder},
        {.route = QStringLiteral("/billingPaymentSuccess"),
         .argument =
             [] {
                 return QVariant::fromValue(
                     PaymentSuccessArgument{{.paymentMethodId = QStringLiteral("pm_demo_4242"),
                                             .amount = 5500.0,
                                             .autoRecharge = true},
                                            QStringLiteral("4242"),
                                            QStringLiteral("Visa")});
             }},
    };
}
