#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QDate>
#include <QList>
#include <QVariant>
#include <QVariantList>

#include "core/base/cubit_mixin.h"
#include "models/working_hour/working_hours_model.h"

// The dated exceptions being edited. Every emitted state counts as new.
struct HolidayHourState {
    QList<WorkingHoursModel> holidayHours;
};

// The texts of a holiday's two time buttons.
namespace HolidayHourEx {
// "Opens at" while the start hour or minute is unset, else "hh:mm a".
QString holidayStartTime(const WorkingHoursModel& entry);
// "Closes at" while the end hour or minute is unset, else "hh:mm a".
QString holidayEndTime(const WorkingHoursModel& entry);
// The entry's day as "EEE, MMM dd" in the shop's zone; empty without a date.
QString dayText(const WorkingHoursModel& entry);
// A picked calendar day as stored: the instant the day starts in the shop's zone, in
// ISO-8601 UTC, so that the day reads back unchanged in the shop's zone.
QString storedDate(const QDate& day);
// The entries by their day, earliest first; entries of the same day keep their order and
// those without a readable date come last.
QList<WorkingHoursModel> byDate(QList<WorkingHoursModel> entries);
}  // namespace HolidayHourEx

// The shop's holiday list: single days, each open with its own times or closed, listed by
// day and saved into the shop's settings as a whole.
class HolidayHourCubit : public CubitMixin<HolidayHourState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the route")
    // One entry per holiday: {dayText, open, startText, endText}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY stateChanged)
    Q_PROPERTY(bool haveChange READ haveChange NOTIFY stateChanged)
public:
    explicit HolidayHourCubit(QObject* parent = nullptr);

    QVariantList rows() const;
    bool haveChange() const;

    void addHolidayHour(const QDate& day);
    void onChangeHolidayHour(const WorkingHoursModel& entry, int index);
    Q_INVOKABLE void onRemove(int index);
    QCoro::Task<> onSave();

    // The view's steps: a day picked in the calendar (a date value), for a new entry or
    // for the entry at `index`; the switch; a time picked in a list (hour 24 = midnight).
    Q_INVOKABLE void addDay(const QVariant& picked);
    Q_INVOKABLE void changeDay(int index, const QVariant& picked);
    Q_INVOKABLE void toggleOpen(int index);
    Q_INVOKABLE void setStart(int index, int hour, int minute);
    Q_INVOKABLE void setEnd(int index, int hour, int minute);
    // "Save": refused for a read-only session, else onSave.
    Q_INVOKABLE void save();

private:
    QList<WorkingHoursModel> storedHours() const;
};
