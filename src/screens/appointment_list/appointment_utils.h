#pragma once

#include <QList>

#include "models/appointment/appointment_model.h"

// Grouping of the appointment items the service returns into the calendar's records.
class AppointmentUtils {
public:
    AppointmentUtils() = delete;

    // One record per booking and staff member: the member's earliest item of the
    // booking, carrying the member's other items of it in `metadata.includedItems`.
    // Items without a booking id come first, unchanged; items without a staff member
    // are dropped. Extras already carried by an item are unfolded first (unless their
    // id is in the list too), so grouping a grouped list gives the same records.
    static QList<AppointmentModel> groupAptList(const QList<AppointmentModel>& items);

private:
    static QList<AppointmentModel> groupProvider(QList<AppointmentModel> group);
};
