/*
 * Creates the calendar tab's state holders and view models, connects them, and decides which view
 * the tab shows. A new day goes to the list holder, and that holder's state changes, like some of
 * the selection holder's, run updateContent(). That method turns the current state into a content
 * string, and makes or retires the agenda controller as the string changes. The view models are
 * built on the holders, so construction runs from holders to models and teardown the other way
 * round.
 */
#include "screens/appointment_list/widgets/calendar_tab_scope.h"

#include "routes/app_navigator.h"
#include "screens/appointment/cubit/pick_time_to_creating_apt_cubit.h"
#include "screens/appointment/cubit/timeslots_cubit.h"
#include "screens/appointment_list/cubits/appointment_list_cubit.h"
#include "screens/appointment_list/cubits/appointment_preview_cubit.h"
#include "screens/appointment_list/cubits/modify_apt_cubit.h"
#include "screens/appointment_list/day_of_calendar_cubit.h"
#include "screens/appointment_list/widgets/day_grid_model.h"
#include "utils/app_utils.h"

namespace {

// One environment shared by every scope; being a function-local static, it exists as soon as a
// caller needs it, even before the first scope is made.
AgendaEnv& agendaEnv() {
    static AgendaEnv env;
    return env;
}

}  // namespace

void CalendarTabScope::setAgendaEnv(AgendaEnv env) {
    agendaEnv() = std::move(env);
}

// The order of the checks is the rule: no staff during initializing still gives "loading", and an
// agenda on the staff side gives "agenda", not "staff".
QString CalendarTabScope::contentFor(bool initializing, bool noStaff, bool agenda, bool staffSide) {
    if (initializing) {
        return QStringLiteral("loading");
    }
    if (noStaff) {
        return QStringLiteral("empty");
    }
    if (agenda) {
        return QStringLiteral("agenda");
    }
    return staffSide ? QStringLiteral("staff") : QStringLiteral("grid");
}

CalendarTabScope::CalendarTabScope(QObject* parent) : QObject(parent) {
    // Without an application root ins() throws, and the scope makes a day holder of its own. Later
    // code uses m_day in both cases; m_ownDay only settles who frees it.
    try {
        m_day = &DayOfCalendarCubit::ins();
    } catch (const std::logic_error&) {
        m_ownDay = std::make_unique<DayOfCalendarCubit>();
        m_day = m_ownDay.get();
    }
    m_staffSide = AppUtils::isStaffSide();
    m_list = std::make_unique<AppointmentListCubit>(m_day);
    m_slots = std::make_unique<TimeslotsCubit>(m_day);
    m_pick = std::make_unique<PickTimeToCreatingAptCubit>();
    m_modify = std::make_unique<ModifyAptCubit>();
    // Every new day: loaded for the grid, or (in the agenda) only the month counts. Told
    // before the grid hears of the day, so a loaded day is laid out once, from its list.
    connect(m_day, &BaseCubit::stateChanged, this,
            [this] { m_list->onChangeDate(m_modify->viewType() == ViewType::agenda); });
    // Qt calls directly connected slots in the order of connection, so the grid has to be made
    // after the connection above.
    m_grid = std::make_unique<DayGridModel>(*m_list, *m_slots, *m_pick);
    connect(m_list.get(), &BaseCubit::stateChanged, this, &CalendarTabScope::initializingChanged);
    m_preview = std::make_unique<AppointmentPreviewCubit>();
    // The grid selects tapped cards and hands picks over to the selection itself.
    m_grid->attach(m_modify.get(), m_preview.get());
    m_header = std::make_unique<CalendarHeaderModel>(*m_day, *m_list, *m_modify);
    m_pager = std::make_unique<StaffPagerModel>(*m_list, *m_slots, *m_pick, *m_modify);
    m_panel = std::make_unique<CalendarSidePanel>();
    m_panel->attach(m_modify.get(), m_preview.get());
    PickTimeToCreatingAptCubit* pickHolder = m_pick.get();
    m_panel->setClearPickedRange([pickHolder] { pickHolder->clear(); });
    // The detail lists the customer's other bookings the calendar holds, as on a phone.
    AppointmentListCubit* list = m_list.get();
    m_panel->setCustomerAppointments(
        [list](const AppointmentModel& apt) { return list->customerDayOf(apt); });
    // The constructor computes no content itself: m_content stays at its initial "loading" until
    // one of these last two connections fires.
    connect(m_list.get(), &BaseCubit::stateChanged, this, &CalendarTabScope::updateContent);
    connect(m_modify.get(), &BaseCubit::stateChanged, this, [this] {
        if (m_modify->state().kind == ModifyAptState::Kind::AppointmentViewState) {
            updateContent();
        }
    });
}

// What is built on the holders goes first, then the holders close in reverse order of creation,
// the list last. The day holder is not closed here, since it may be the application's.
CalendarTabScope::~CalendarTabScope() {
    m_agenda.reset();
    m_panel.reset();
    m_pager.reset();
    m_header.reset();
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

// Does nothing unless the staff side flag really flips, so it can be called for any resize. The
// list adapts first, then the content, and last the view that now applies brings its slots up to
// date.
void CalendarTabScope::onLayoutChanged() {
    const bool staffSide = AppUtils::isStaffSide();
    if (staffSide == m_staffSide) {
        return;
    }
    m_staffSide = staffSide;
    m_list->onLayoutChanged();
    updateContent();
    if (staffSide) {
        m_pager->syncSlots();
    } else {
        m_grid->refreshAvailability();
    }
}

void CalendarTabScope::updateContent() {
    const AppointmentListState& st = m_list->state();
    const bool agendaShown = m_modify->viewType() == ViewType::agenda;
    const QString next =
        contentFor(st.isInitializing, st.staffs.isEmpty(), agendaShown, AppUtils::isStaffSide());
    if (next == m_content) {
        return;
    }
    // Read before m_content is overwritten: going from "grid" to "agenda" keeps the grid shown
    // until drawnChanged, while going from "loading" to "agenda" never shows it.
    const bool fromGrid = m_content == QStringLiteral("grid");
    m_content = next;
    // The agenda lives while it is shown; coming back builds its week anew.
    if (next == QStringLiteral("agenda")) {
        if (!m_agenda) {
            m_agenda = std::make_unique<AgendaController>(*m_list, *m_day, *m_modify, agendaEnv());
            connect(m_agenda.get(), &AgendaController::drawnChanged, this,
                    [this] { setGridShown(false); });
        }
        setGridShown(fromGrid);
        Q_EMIT contentChanged();
        return;
    }
    setGridShown(next == QStringLiteral("grid"));
    // The view goes first; its controller once the view is gone.
    AgendaController* leaving = m_agenda.release();
    // agenda() already returns null here, so bindings let go of the controller while it is still
    // alive; deleteLater() then frees it from the event loop.
    Q_EMIT contentChanged();
    if (leaving) {
        connect(leaving, &QObject::destroyed, this, [this] { m_memoryRelease.request(this); });
        leaving->deleteLater();
    }
}

void CalendarTabScope::setGridShown(bool shown) {
    if (shown != m_gridShown) {
        m_gridShown = shown;
        Q_EMIT gridShownChanged();
    }
}

void CalendarTabScope::openBusinessHours() {
    AppNavigator* navigator = navigatorKey();
    if (!navigator) {
        return;
    }
    navigator->pushNamed(QStringLiteral("/businessHours"));
    // Taken after the push, so it counts the hours page. With a depth of 2 here, a page opened
    // above it and closed again (3, then 2) is ignored, and only 1 triggers the reload.
    const int depth = navigator->depth();
    // When the hours page closes, the working hours are read again.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(navigator, &AppNavigator::currentChanged, this,
                          [this, navigator, depth, connection] {
                              if (navigator->depth() < depth) {
                                  // Makes the reload happen once per opening. The connection sits
                                  // in a shared pointer because the lambda is created before
                                  // connect() returns it.
                                  disconnect(*connection);
                                  m_list->getWorkingHour();
                              }
                          });
}
