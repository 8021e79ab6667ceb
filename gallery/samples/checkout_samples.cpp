#include "gallery_sample.h"

#include "models/appointment/appointment_model.h"

namespace {

// A seeded booking by its group id.
QVariant seededBooking(const char* groupId) {
    AppointmentModel apt;
    apt.appointmentId = QString::fromLatin1(groupId);
    return QVariant::fromValue(apt);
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
    };
}
