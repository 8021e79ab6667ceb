#pragma once

#include <QDateTime>
#include <QHash>
#include <functional>

#include "core/base/cubit_mixin.h"
#include "models/appointment/appointment_model.h"
#include "models/staff/staff_model.h"
#include "screens/appointment/cubit/drag_item.h"
#include "screens/appointment_list/cubits/triple_date_model.h"

class DayOfCalendarCubit;

struct TimeslotsState {
    // One entry per column, each with all 76 slots.
    QList<StaffItem> staffItems;
    // One entry per shown appointment with the slots (counted from 05:00) it covers.
    QList<StaffItem> appointmentsOfStaff;
    std::optional<StaffItem> draggingItem;
    std::optional<AppointmentModel> selectedApt;
    // "staffId|yyyy-MM-dd" (year unpadded) to 76 flags: inside working hours.
    QHash<QString, QList<bool>> availability;

    friend bool operator==(const TimeslotsState&, const TimeslotsState&) = default;
};

// Which slots of which column lie inside working hours, which slots each shown
// appointment covers, and the appointment being dragged.
class TimeslotsCubit : public CubitMixin<TimeslotsState> {
    Q_OBJECT
public:
    explicit TimeslotsCubit(DayOfCalendarCubit* dayOfCalendar,
                            std::function<bool()> isStaffSide = {}, QObject* parent = nullptr);

    void init(const QList<StaffModel>& staffs,
              std::optional<TripleDateModel> curTripleDay = std::nullopt);
    // The day grid's columns again, for the same day and the same members in the same
    // order: only the columns whose hours changed have their availability read again,
    // and only those whose bookings changed their bookings' slots. Anything else is a
    // full init. Whether some column's availability changed.
    bool updateColumns(const QList<StaffModel>& staffs);
    bool availableTime(const QString& staffId, int slot) const;
    // Whether the staff side's three days are what the slots are for.
    bool isStaffSide() const { return m_isStaffSide(); }
    // Quarter indexes counted from 05:00 (four above the grid's slot numbers).
    static QList<DragItem> calculateTimeslotOfApt(const AppointmentModel& apt);
    std::optional<StaffModel> getStaff(const QString& staffId) const;
    static QList<AppointmentModel> getAppointmentsOnDateForStaffMode(
        const QDateTime& date, const QList<AppointmentModel>& apts);

    void onStartDrag(const StaffItem& item, const AppointmentModel& apt);
    void onDragging(DragItem slot, int staffIndex, const QString& staffId);
    void onReschedule();

    // The availability key of a column and day: "staffId|yyyy-MM-dd", year unpadded.
    static QString availabilityKey(const QString& staffId, const QDate& day);
    // The 76 flags of one member on one day.
    static QList<bool> availabilityOf(const StaffModel& staff, const QDate& day);

private:
    QDate selectedDay() const;
    std::optional<QDate> tripleDay(const QString& columnId) const;

    DayOfCalendarCubit* m_day;
    std::function<bool()> m_isStaffSide;
    QList<StaffModel> m_staffs;
    std::optional<TripleDateModel> m_curTripleDay;
    int m_dragSlotCount = 0;
    std::optional<StaffItem> m_dragStart;
    QDateTime m_lastPulse;
};
