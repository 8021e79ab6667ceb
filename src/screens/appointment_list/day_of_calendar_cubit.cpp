#include "screens/appointment_list/day_of_calendar_cubit.h"

DayOfCalendarCubit::DayOfCalendarCubit(QObject* parent)
    : CubitMixin<DayOfCalendarState>(DayOfCalendarState{QDate::currentDate()}, parent) {}

void DayOfCalendarCubit::reset() {
    emit(DayOfCalendarState{QDate::currentDate()});
}
