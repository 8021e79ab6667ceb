/*
 * Filters the form's lines by whether they have an id, returning copies in their original order.
 */
#include "screens/create_appointment/cubit/create_appointment_state.h"

QList<ServiceModel> CreateAppointmentState::serviceDataList() const {
    QList<ServiceModel> withService;
    for (const ServiceModel& line : groupServices) {
        if (line.id) {
            withService.append(line);
        }
    }
    return withService;
}
