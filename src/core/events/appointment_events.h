#pragma once

#include <QList>

#include "models/appointment/appointment_model.h"

// Appointment changes that cross screens.

// Appointments or a blocked time were created.
struct NewAptEvent {
    QList<AppointmentModel> appointments;
};

// Appointments were edited.
struct UpdateAptEvent {
    QList<AppointmentModel> appointments;
};

// An appointment's status changed.
struct UpdateAptStatusEvent {
    AppointmentModel appointment;
};

// An appointment or blocked time was deleted (at least its identifier and start).
struct DeleteAppointmentEvent {
    AppointmentModel appointment;
};

// Appointments changed elsewhere (the realtime listener).
struct FirebaseAptEvent {
    QList<AppointmentModel> appointments;
};
