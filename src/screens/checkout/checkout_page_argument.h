#pragma once

#include <functional>

#include "models/appointment/appointment_model.h"

// What the checkout page is opened with: the appointment and, in the calendar's side
// panel, what "CANCEL" and the back chevron do there.
struct CheckoutPageArgument {
    AppointmentModel apt;
    std::function<void()> onCancel;

    // The appointment's group id (empty when absent).
    QString apmId() const { return apt.appointmentId.value_or(QString()); }
};
