#include "screens/appointment_list/widgets/calendar_tab_scope.h"

#include "screens/appointment/cubit/pick_time_to_creating_apt_cubit.h"
#include "screens/appointment/cubit/timeslots_cubit.h"
#include "screens/appointment_list/cubits/appointment_list_cubit.h"
#include "screens/appointment_list/cubits/modify_apt_cubit.h"
#include "screens/appointment_list/day_of_calendar_cubit.h"
#include "screens/appointment_list/widgets/day_grid_model.h"
#include "utils/app_utils.h"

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
    // A pick opens a new booking for the member (through the permission gate); on a phone
    // the pick is cleared once handed over, a tablet keeps it beside the panel.
    connect(m_grid.get(), &DayGridModel::pickHandedOver, this,
            [this](const QString& staffId, const QDateTime& start, int minutes) {
                if (const auto staff = m_slots->getStaff(staffId)) {
                    PickTimeToCreatingAptCubit* pick = m_pick.get();
                    m_modify->selectStaff(*staff, start, minutes, [pick] { pick->clear(); });
                }
                if (!AppUtils::isTablet()) {
                    m_pick->clear();
                }
            });
    // A tapped card is selected with the customer's other appointments of the day.
    connect(m_grid.get(), &DayGridModel::cardTapped, this, [this](const QString& aptId) {
        for (const auto& day : m_list->state().visibleDays) {
            for (const AppointmentModel& a : day) {
                if (a.id == aptId) {
                    const auto customer =
                        a.customerId ? a.customerId
                                     : (a.metadata ? a.metadata->customerId : std::nullopt);
                    m_modify->selectAppointment(a, m_list->aptsOfCustomer(customer));
                    return;
                }
            }
        }
    });
}

CalendarTabScope::~CalendarTabScope() {
    m_grid.reset();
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
