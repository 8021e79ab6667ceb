#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <memory>

#include "core/platform/memory_release.h"
#include "screens/appointment_list/agenda_controller.h"
#include "screens/appointment_list/widgets/calendar_side_panel.h"
#include "screens/appointment_list/widgets/day_grid_model.h"
#include "screens/appointment_list/widgets/header/calendar_header_model.h"
#include "screens/appointment_list/widgets/staff_pager_model.h"

class AppointmentListCubit;
class AppointmentPreviewCubit;
class DayOfCalendarCubit;
class ModifyAptCubit;
class PickTimeToCreatingAptCubit;
class TimeslotsCubit;

// The calendar tab's state holders, made when the tab's page is made and closed with it.
class CalendarTabScope : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DayGridModel* grid READ grid CONSTANT)
    Q_PROPERTY(CalendarHeaderModel* header READ header CONSTANT)
    Q_PROPERTY(StaffPagerModel* pager READ pager CONSTANT)
    Q_PROPERTY(CalendarSidePanel* panel READ panel CONSTANT)
    Q_PROPERTY(AgendaController* agenda READ agenda NOTIFY contentChanged)
    Q_PROPERTY(bool initializing READ initializing NOTIFY initializingChanged)
    // "loading", "empty", "agenda", "grid" or "staff" (the staff side's three days).
    Q_PROPERTY(QString content READ content NOTIFY contentChanged)
    // The day grid shows: with the grid, and from the grid to the agenda until the agenda's
    // first frame is drawn over it (hiding it walks every card; that frame need not wait).
    Q_PROPERTY(bool gridShown READ gridShown NOTIFY gridShownChanged)
public:
    explicit CalendarTabScope(QObject* parent = nullptr);
    ~CalendarTabScope() override;

    // What the calendar shows: loading while initializing, the empty view without staff,
    // else the agenda or the grid (the three days on the staff side).
    static QString contentFor(bool initializing, bool noStaff, bool agenda, bool staffSide);

    DayGridModel* grid() const { return m_grid.get(); }
    CalendarHeaderModel* header() const { return m_header.get(); }
    StaffPagerModel* pager() const { return m_pager.get(); }
    CalendarSidePanel* panel() const { return m_panel.get(); }
    AgendaController* agenda() const { return m_agenda.get(); }
    bool initializing() const;
    QString content() const { return m_content; }
    bool gridShown() const { return m_gridShown; }
    AppointmentListCubit& list() const { return *m_list; }
    PickTimeToCreatingAptCubit& pick() const { return *m_pick; }
    TimeslotsCubit& slots() const { return *m_slots; }
    ModifyAptCubit& modify() const { return *m_modify; }
    AppointmentPreviewCubit& preview() const { return *m_preview; }
    DayOfCalendarCubit* day() const { return m_day; }

    // Pull to refresh.
    Q_INVOKABLE void refresh();
    // The window changed between phone and tablet size: the staff side's three days and
    // the day grid swap, each with the working hours of what it shows.
    Q_INVOKABLE void onLayoutChanged();
    // The empty view's link: the business hours, then the working hours again.
    Q_INVOKABLE void openBusinessHours();

    // Tests pin the agenda's timers and random source before it is made.
    static void setAgendaEnv(AgendaEnv env);

Q_SIGNALS:
    void initializingChanged();
    void contentChanged();
    void gridShownChanged();

private:
    void updateContent();
    void setGridShown(bool shown);

    DayOfCalendarCubit* m_day = nullptr;
    std::unique_ptr<DayOfCalendarCubit> m_ownDay;  // when no application root exists
    std::unique_ptr<AppointmentListCubit> m_list;
    std::unique_ptr<TimeslotsCubit> m_slots;
    std::unique_ptr<PickTimeToCreatingAptCubit> m_pick;
    std::unique_ptr<ModifyAptCubit> m_modify;
    std::unique_ptr<AppointmentPreviewCubit> m_preview;
    std::unique_ptr<DayGridModel> m_grid;
    std::unique_ptr<CalendarHeaderModel> m_header;
    std::unique_ptr<StaffPagerModel> m_pager;
    std::unique_ptr<CalendarSidePanel> m_panel;
    std::unique_ptr<AgendaController> m_agenda;
    QString m_content = QStringLiteral("loading");
    bool m_staffSide = false;
    bool m_gridShown = false;
    // The agenda's rows are freed when it closes; that heap goes back.
    MemoryRelease m_memoryRelease;
};
