#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariantMap>
#include <functional>

#include "models/appointment/appointment_model.h"
#include "models/time_off/time_off_dto.h"

// The one place where a staff member's new time off is created. It holds no data; one
// process-wide instance.
class TimeOffRepo {
public:
    // A caller's step after a successful create; it may wait for its own work.
    using SuccessStep = std::function<QCoro::Task<>()>;

    static TimeOffRepo& instance();

    // Creates the time off of the member whose service id is staffId (StaffModel::staffId).
    // The record is built by the caller with whole shop days:
    //   fromDate = DateTimeUtils::startOfDayAsUtc(first day),
    //   toDate   = DateTimeUtils::endOfDayAsUtc(last day).
    // In this order: the spinner overlay; the conflict check (the service's overlapping
    // appointments listed in "Time Off Conflict" with "Cancel" / "Create Anyway"; a tap
    // outside counts as "Cancel"; a failed check is written to the debug log only and
    // stops); the create; on success ReloadWorkingHourOfStaff{staffId} is posted, then
    // `success` (when given) runs and is awaited while the overlay still shows. The overlay
    // is hidden on every way out. A failed create request, or an answer without success,
    // shows the OK dialog with the answer's message, else "Create new time off
    // failed,\nPlease try again!"; a throwing success step (the time
    // off exists by then) is logged as "time off success step failed" instead.
    // Never fails; callers need not wait for the task (it runs on by itself when dropped).
    // The calendar's "Set on Not Working" calls it without a success step.
    QCoro::Task<> createTimeOff(QString staffId, TimeOffDTO dto, SuccessStep success = {});

    // Whether the create may go on: no conflict, or "Create Anyway" in the dialog.
    QCoro::Task<bool> checkConflict(QString staffId, TimeOffDTO dto);

    // The card of one overlapping appointment in the conflict dialog: "name", "time",
    // "service", "phone" (formatted; empty texts for missing values).
    static QVariantMap appointmentView(const AppointmentModel& appointment);
    // The appointments in the order of their starts, the earliest first.
    static QList<AppointmentModel> byStart(QList<AppointmentModel> appointments);

    static inline const QString kCreateFailedText =
        QStringLiteral("Create new time off failed,\nPlease try again!");

private:
    TimeOffRepo() = default;
};
