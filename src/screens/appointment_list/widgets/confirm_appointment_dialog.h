#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QVariantMap>
#include <optional>

#include "models/staff/staff_model.h"

// A move of a booking that the desk is asked to confirm.
struct RescheduleProposal {
    StaffModel source;
    // None when the booking stays with the same member.
    std::optional<StaffModel> target;
    // Both in the shop's zone.
    QDateTime currentStart;
    QDateTime newStart;
};

// The "Confirm Reschedule" dialog over a blurred backdrop.
class ConfirmAppointmentDialog {
public:
    ConfirmAppointmentDialog() = delete;

    // "Staff: <first name>" and a line break, then the start, e.g. "Tue 03 Jun 2025, 14:30 PM".
    static QString fromText(const RescheduleProposal& proposal);
    // The new start, under "Staff: <first name>" when the member changes.
    static QString toText(const RescheduleProposal& proposal);
    static QVariantMap properties(const RescheduleProposal& proposal, bool tablet);

    // The send-notification choice when "Reschedule" was pressed; none when the dialog
    // was closed any other way.
    static QCoro::Task<std::optional<bool>> show(RescheduleProposal proposal);
};
