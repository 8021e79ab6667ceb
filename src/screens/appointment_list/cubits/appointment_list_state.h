#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <optional>

#include "models/appointment/appointment_model.h"
#include "models/staff/staff_model.h"
#include "screens/appointment_list/cubits/triple_date_model.h"

// The calendar's state. No value equality: every emitted state counts as a change.
// Maps are copied (implicitly shared) on every change, so an emitted map never changes
// afterwards and "replaced" is told by sharing, not by content.
struct AppointmentListState {
    // Day key to the grouped appointments and blocked times of that loaded day.
    QMap<QString, QList<AppointmentModel>> visibleDays;
    // Day key to appointments of that day (only counts of 1 or more).
    QMap<QString, int> monthCounts;
    std::optional<QDate> loadedMonthAnchor;
    QSet<QString> loadingDays;
    bool isInitializing = true;
    // "staffId|dayKey" to the column's appointments of that day.
    QHash<QString, QList<AppointmentModel>> aptsByStaffDay;
    // The staff list; after filterAppointment the grid's columns (lanes first).
    QList<StaffModel> staffs;
    QList<TripleDateModel> appointmentsOf3Day;
    int curPage = 0;

    template <typename Edit>
    AppointmentListState copyWith(Edit&& edit) const {
        AppointmentListState copy = *this;
        static_cast<Edit&&>(edit)(copy);
        return copy;
    }

    // The column of the staff id (by StaffModel::staffId); none for an empty id.
    std::optional<StaffModel> getStaff(const std::optional<QString>& staffId) const;
    // The column's list for the day (the same list object while it is unchanged).
    QList<AppointmentModel> aptsForStaffDay(const std::optional<QString>& staffId,
                                            const QDateTime& date) const;
    QList<AppointmentModel> getAppointmentsOnDate(const QDateTime& date) const;
    // The index of the first pager page holding the date, or -1.
    int tripleDayIndex(const QDateTime& date) const;
};
