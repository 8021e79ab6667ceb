/*
 * Turns raw bytes into JSON and hands each object found to a series of readers, then calls the
 * methods that compute on the records. readAll is the entry: it sets the shop zone first, parses,
 * and passes the objects to readObject, which runs its own blocks and then those of the two
 * companion harnesses. Each block is guarded separately, so an object that one reader rejects
 * still reaches the others. The zone is shared global state, so it has to be set before any record
 * is read.
 */
#pragma once

// Feeds one input to every record reader and to the derived values the calendar asks
// for on each layout. A reader may reject the input with JsonTypeError; anything else
// escaping, a crash or a sanitizer report is a fault. Shared by the fuzz target and the
// corpus replay test.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include "constants/data_constants.h"
#include "models/appointment/appointment_model.h"
#include "models/appointment/history_appointment_model.h"
#include "models/customer/customer_model.h"
#include "models/customer/history_data_dto.h"
#include "models/customer/visit_customer_model.h"
#include "models/service/service_category_dto.h"
#include "models/service/service_model.h"
#include "models/staff/staff_model.h"
#include "models/time_off/time_off_conflict_dto.h"
#include "models/time_off/time_off_dto.h"
#include "models/working_hour/staff_working_hour_model.h"
#include "record_readers2_harness.h"
#include "record_readers3_harness.h"

namespace record_fuzz {

// Only JsonTypeError is swallowed, and only for the block passed in. Another exception leaves
// through readObject and readAll, so the caller sees it.
template <typename Read>
void attempt(Read&& read) {
    try {
        read();
    } catch (const JsonTypeError&) {
        // A rejected input: the reader's documented failure.
    }
}

inline void exerciseAppointment(const AppointmentModel& apt) {
    (void)apt.getDuration();
    (void)apt.getDuration(true);
    (void)apt.tIncludeDate();
    (void)apt.tzTIncludeDate();
    (void)apt.time();
    (void)apt.endDateIncludeExtra();
    (void)apt.serviceIds();
    (void)apt.staffIdServiceIds();
    (void)apt.customer();
    (void)apt.statusNext();
    // A fixed UTC start rather than the current time, so the same input takes the same path when
    // it is replayed.
    const QDateTime start(QDate(2024, 1, 5), QTime(9, 30), QTimeZone::utc());
    (void)apt.cloneForMoving(start, QStringLiteral("Ann"), QStringLiteral("staff"));
    (void)apt.toJsonRescheduleSingleItem(apt.customerId, true, start, apt.providerId,
                                         apt.appointmentId, apt.id);
    (void)apt.toJsonRescheduleWrappedGroup(apt.customerId, false, start, apt.providerId,
                                           apt.appointmentId, apt.allAptInclude());
    // The service list comes from the metadata, so the create and update bodies are built only
    // when the record has some. A missing provider id becomes an empty string.
    if (apt.metadata) {
        const QList<ServiceModel> services =
            apt.metadata->convertToListServices(apt.providerId.value_or(QString()));
        (void)AppointmentModel::toJsonCreate(apt.customerId, start, apt.note, services);
        (void)apt.toJsonUpdateApt(apt.customerId, start, apt.serviceIds(), apt.note, services);
    }
    // Reads back what was just written, so the reader also meets the writer's own output. A
    // rejection at this point counts as a rejected input as well.
    const AppointmentModel again = AppointmentModel::fromJson(apt.toJson());
    (void)(again == apt);
    (void)qHash(apt);
}

// The object is not sorted by kind: the blocks below all try it in turn, and most fields may be
// absent or of the wrong type for a given reader.
inline void readObject(const QJsonObject& o) {
    attempt([&] { exerciseAppointment(AppointmentModel::fromJson(o)); });
    attempt([&] {
        const StaffModel s = StaffModel::fromJson(o);
        (void)s.staffId();
        (void)s.getFullName();
        (void)s.getEmail();
        (void)s.getAptListOnDate(QDateTime(QDate(2024, 1, 5), QTime(12, 0)));
        (void)StaffModel::fromJson(s.toLocalJson());
        (void)qHash(s);
    });
    attempt([&] {
        const ServiceModel s = ServiceModel::fromJson(o);
        (void)s.labelIsValid();
        (void)s.toJson();
        (void)ServiceModel::fromJson(s.toLocalJson());
    });
    attempt([&] { (void)ServiceCategoryDTO::fromJson(o).categoryPosition(); });
    attempt([&] {
        const WorkingHoursModel w = WorkingHoursModel::fromJson(o);
        (void)w.dateValue();
        (void)w.isEmpty();
    });
    attempt([&] { (void)StaffWorkingHourModel::fromJson(o).toJson(); });
    attempt([&] { (void)TimeOffDTO::fromJson(o).toJson(); });
    attempt([&] { (void)ResponseTimeOffDTO::fromJson(o).toJson(); });
    // The appointments nested in a conflict go through the same calls as a top-level one. A
    // missing list counts as empty, and a rejection in one appointment skips the rest of that
    // list.
    attempt([&] {
        const TimeOffConflictDTO c = TimeOffConflictDTO::fromJson(o);
        for (const AppointmentModel& a : c.appointments.value_or(QList<AppointmentModel>())) {
            exerciseAppointment(a);
        }
    });
    attempt([&] {
        const HistoryAppointmentModel h = HistoryAppointmentModel::fromJson(o);
        // The same history is passed twice, so the filter has to deal with repeated entries.
        for (const AppointmentModel& a : HistoryAppointmentModel::filterAppointment({h, h})) {
            exerciseAppointment(a);
        }
    });
    attempt([&] {
        const CustomerModel c = CustomerModel::fromJson(o);
        (void)c.phoneValue();
        (void)qHash(c);
    });
    attempt([&] { (void)VisitCustomerModel::fromJson(o).toJson(); });
    attempt([&] { (void)HistoryDataDTO::fromJson(o).toJson(); });
    record_fuzz2::readObject(o);
    record_fuzz3::readObject(o);
}

inline void readAll(const QByteArray& data) {
    // The shop's zone varies with the input, so the zone-dependent paths run too.
    static const char* const kZones[] = {"", "America/New_York", "Asia/Kathmandu", "No/Such_Zone"};
    // The choice rests on the input's length alone, which keeps a replay identical: 10 bytes give
    // 10 % 4 = 2, Asia/Kathmandu. The last name is no real zone, so the path for an unknown zone
    // is tried as well.
    shopTimezoneName = QString::fromLatin1(kZones[static_cast<size_t>(data.size()) % 4]);
    const QJsonDocument doc = QJsonDocument::fromJson(data);
    // Bytes that do not parse give a null document, which is neither object nor array, so nothing
    // is read.
    if (doc.isObject()) {
        readObject(doc.object());
    } else if (doc.isArray()) {
        // Each object in a top-level array is read as a separate record; other elements, nested
        // arrays included, are skipped.
        for (const QJsonValue& v : doc.array()) {
            if (v.isObject()) {
                readObject(v.toObject());
            }
        }
    }
}

}  // namespace record_fuzz
