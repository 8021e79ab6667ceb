#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <memory>

#include "screens/appointment_list/widgets/day_grid_model.h"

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
    Q_PROPERTY(bool initializing READ initializing NOTIFY initializingChanged)
public:
    explicit CalendarTabScope(QObject* parent = nullptr);
    ~CalendarTabScope() override;

    DayGridModel* grid() const { return m_grid.get(); }
    bool initializing() const;
    AppointmentListCubit& list() const { return *m_list; }
    PickTimeToCreatingAptCubit& pick() const { return *m_pick; }
    TimeslotsCubit& slots() const { return *m_slots; }
    ModifyAptCubit& modify() const { return *m_modify; }
    AppointmentPreviewCubit& preview() const { return *m_preview; }
    DayOfCalendarCubit* day() const { return m_day; }

    // Pull to refresh.
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void initializingChanged();

private:
    DayOfCalendarCubit* m_day = nullptr;
    std::unique_ptr<DayOfCalendarCubit> m_ownDay;  // when no application root exists
    std::unique_ptr<AppointmentListCubit> m_list;
    std::unique_ptr<TimeslotsCubit> m_slots;
    std::unique_ptr<PickTimeToCreatingAptCubit> m_pick;
    std::unique_ptr<ModifyAptCubit> m_modify;
    std::unique_ptr<AppointmentPreviewCubit> m_preview;
    std::unique_ptr<DayGridModel> m_grid;
};
