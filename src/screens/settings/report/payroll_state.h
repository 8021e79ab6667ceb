#pragma once

#include <QList>
#include <optional>

#include "models/pos/pos_record_dto.h"
#include "models/staff/staff_model.h"
#include "screens/settings/report/select_time_args.h"

// A report page: the chosen staff members and range, and the records of the last report
// (absent until one has arrived). Not value-compared: every emission is new.
struct PayrollState {
    QList<StaffModel> selectStaffs;
    SelectTimeArgs selectedTime;
    std::optional<QList<PosRecordDto>> staffReports;

    // The sum of every record's `stTotal` in cents, as dollars (absent counts 0).
    double totalReport() const;

    template <typename F>
    PayrollState copyWith(F&& change) const {
        PayrollState next = *this;
        change(next);
        return next;
    }
};
