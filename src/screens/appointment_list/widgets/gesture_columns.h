#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "models/appointment/appointment_model.h"
#include "models/staff/staff_model.h"

class ModifyAptCubit;

// The columns the calendar's pointer gestures act on, in grid pixels (25 per quarter hour
// from 06:00): one member per column in the day grid, one day per column on the staff
// side's pages. Column ids are the ids the slot and pick holders know the columns by.
class GestureColumns {
public:
    struct Card {
        QString aptId;
        QString columnId;
    };

    virtual ~GestureColumns() = default;

    // The topmost card shown under a point, the lifted one excepted.
    virtual std::optional<Card> cardAt(double x, double y) const = 0;
    // The column under x, or -1.
    virtual int columnAt(double x) const = 0;
    virtual QString columnId(int column) const = 0;
    // The slot is inside the working hours of the column's member on the column's day.
    virtual bool available(int column, int slot) const = 0;
    virtual std::optional<AppointmentModel> appointment(const QString& columnId,
                                                        const QString& aptId) const = 0;
    // The day's appointments of the appointment's customer.
    virtual QList<AppointmentModel> customerAppointments(const AppointmentModel& apt) const = 0;
    virtual ModifyAptCubit* modify() const = 0;
    // The members a move is looked up among (by StaffModel::staffId).
    virtual QList<StaffModel> staffs() const = 0;
    // The member a column id names: itself in the day grid, the signed-in member for a day.
    virtual QString memberId(const QString& columnId) const { return columnId; }
    // The day of a pick made in the column with this id.
    virtual QDateTime pickDay(const QString& columnId) const = 0;
    // The day of a card dropped in this column.
    virtual QDateTime dropDay(int column) const = 0;
    // Whether a drag that starts on free time picks a range. When not, that drag is left to
    // the view (it scrolls or swipes) and only a tap on free time picks its quarter.
    virtual bool dragPicks() const { return true; }
};
