#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "models/appointment/appointment_model.h"
#include "models/service/service_category_dto.h"
#include "models/service/service_model.h"
#include "models/staff/staff_model.h"

// The kiosk's decisions that need no network: grouping and search of the services, the
// staff choice, today's bookings of a phone and the text rules of the detail steps.
namespace checkin_rules {

// The id of the synthetic staff member "Anyone".
inline const QString kAnyoneId = QStringLiteral("anyone");

// "Anyone": first name "Anyone", id "anyone", no services.
StaffModel anyone();
bool isAnyone(const StaffModel& staff);

// Groups in list order by `catalogId` (an absent id equals another absent id), members by
// `productPosition`, groups by their category position (no id first).
QList<ServiceCategoryDTO> groupByCategory(const QList<ServiceModel>& services);
// The services whose name, lower-cased, contains the text lower-cased; a service without a
// name matches only the empty text.
QList<ServiceModel> searchByName(const QList<ServiceModel>& services, const QString& text);
// "Anyone" followed by the members without a status and not marked unavailable.
QList<StaffModel> staffChoice(const QList<StaffModel>& received);

// A booking that a check-in may still touch: UNCONFIRMED, CONFIRMED, WAITING, IN_SERVICE or
// none. Finished, cancelled and no-show bookings are closed.
bool isOpen(const AppointmentModel& apt);
// Whether a booking may be marked "Waiting": UNCONFIRMED, CONFIRMED or none.
bool mayMarkWaiting(const AppointmentModel& apt);
// Whether an open booking of today carries this phone (compared as raw digits).
bool hasOpenBookingFor(const QList<AppointmentModel>& today, const QString& phone);
// Ids of the customer's bookings of today that may be marked "Waiting".
QStringList waitingIdsOf(const QList<AppointmentModel>& today, const QString& customerId);

// The name step goes on from two characters as a person counts them, blanks around it
// not counted.
bool nameAccepted(const QString& text);
// The e-mail step's three domain suggestions.
QStringList emailSuggestions();

// "30 mins" from the service's metadata time (0 when none).
QString durationText(const ServiceModel& service);
// "$25.00" from the service's metadata cost (0 when none).
QString priceText(const ServiceModel& service);

// The kiosk's notification consent under the keypad.
QString consentText(const QString& shopName);

}  // namespace checkin_rules
