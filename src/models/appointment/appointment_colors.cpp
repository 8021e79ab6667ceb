/*
 * Answers which colours an appointment's card wears. Header and body each read the preference
 * afresh, then take their half of the customer's pair or the colour of the status, so a changed
 * setting shows at the next call.
 */
#include "core/di/get_it.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "models/appointment/appointment_model.h"

namespace {

// The preference is read on every call; absent (or no store) means colours by customer.
bool coloursByCustomer() {
    if (!getIt().isRegistered<SharedPrefManager>()) {
        return true;
    }
    return getIt()
        .get<SharedPrefManager>()
        ->getBool(PrefKeys::defaultAppointmentColor)
        .value_or(true);
}

}  // namespace

CalendarColor AppointmentModel::aptColor() const {
    // Records without a customer id all pass the same empty key.
    return CalendarColor::getRandomColor(customerId.value_or(QString()));
}

QRgb AppointmentModel::getHeaderColor() const {
    return coloursByCustomer() ? aptColor().header : bookingStatusHeaderColor(status);
}

QRgb AppointmentModel::getBodyColor() const {
    return coloursByCustomer() ? aptColor().body : bookingStatusBodyColor(status);
}
