/*
 * Keeps the calendar's date together with the kind of move that set it, so listeners can tell a
 * pick from a page move. Picks and page moves pass the caller's date on unchanged; the start and a
 * reset take the shop's current time as wall-clock time.
 */
#include "screens/appointment_list/day_of_calendar_cubit.h"

#include <stdexcept>

#include "routes/app_navigator.h"
#include "routes/root_scope.h"
#include "utils/date_time_utils.h"

DayOfCalendarCubit::DayOfCalendarCubit(QObject* parent)
    : CubitMixin<DayOfCalendarState>(
          DayOfCalendarState{DayOfCalendarState::Kind::Initial,
                             DateTimeUtils::asWallClock(DateTimeUtils::shopNow())},
          parent) {}

// The navigator, its root scope and the cubit may each be missing; all three cases end in the
// throw.
DayOfCalendarCubit& DayOfCalendarCubit::ins() {
    AppNavigator* navigator = navigatorKey();
    DayOfCalendarCubit* cubit = navigator && navigator->rootScope()
                                    ? navigator->rootScope()->dayOfCalendarCubit()
                                    : nullptr;
    if (!cubit) {
        throw std::logic_error("the application's navigator is not built yet");
    }
    return *cubit;
}

void DayOfCalendarCubit::onChanged(const QDateTime& date) {
    emit(DayOfCalendarState{DayOfCalendarState::Kind::SelectedDay, date});
}

void DayOfCalendarCubit::onPageChange(const QDateTime& date) {
    emit(DayOfCalendarState{DayOfCalendarState::Kind::PageChange, date});
}

// Reads the clock again, so a reset after midnight lands on the new day.
void DayOfCalendarCubit::reset() {
    emit(DayOfCalendarState{DayOfCalendarState::Kind::Initial,
                            DateTimeUtils::asWallClock(DateTimeUtils::shopNow())});
}
