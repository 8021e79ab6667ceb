#include "screens/appointment_list/widgets/calendar_tab_scope.h"

#include "screens/appointment/cubit/pick_time_to_creating_apt_cubit.h"
#include "screens/appointment/cubit/timeslots_cubit.h"
#include "screens/appointment_list/cubits/appointment_list_cubit.h"
#include "screens/appointment_list/cubits/appointment_preview_cubit.h"
#include "screens/appointment_list/cubits/modify_apt_cubit.h"
#include "screens/appointment_list/day_of_calendar_cubit.h"
#include "screens/appointment_list/widgets/day_grid_model.h"

CalendarTabScope::CalendarTabScope(QObject* parent) : QObject(parent) {
    try {
        m_day = &DayOfCalendarCubit::ins();
    } catch (const std::logic_error&) {
        m_ownDay = std::make_unique<DayOfCalendarCubit>();
        m_day = m_ownDay.get();
    }
    m_list = std::make_unique<AppointmentListCubit>(m_day);
    m_slots = std::make_unique<TimeslotsCubit>(m_day);
    m_pick = std::make_unique<PickTimeToCreatingAptCubit>();
    m_grid = std::make_unique<DayGridModel>(*m_list, *m_slots, *m_pick);
    connect(m_list.get(), &BaseCubit::stateChanged, this, &CalendarTabScope::initializingChanged);
    connect(m_day, &BaseCubit::stateChanged, this, [this] { m_list->onChangeDate(); });
    m_modify = std::make_unique<ModifyAptCubit>();
    m_preview = std::make_unique<AppointmentPreviewCubit>();
    // The grid selects tapped cards and hands picks over to the selection itself.
    m_grid->attach(m_modify.get(), m_preview.get());
}

CalendarTabScope::~CalendarTabScope() {
    m_grid.reset();
    m_preview->close();
    m_modify->close();
    m_pick->close();
    m_slots->close();
    m_list->close();
}

bool CalendarTabScope::initializing() const {
    return m_list->state().isInitializing;
}

void CalendarTabScope::refresh() {
    m_list->onRefresh();
}
