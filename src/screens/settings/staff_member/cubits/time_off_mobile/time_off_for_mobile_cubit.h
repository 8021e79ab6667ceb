#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>

#include "core/base/cubit_mixin.h"
#include "core/events/event_bus.h"
#include "models/staff/staff_model.h"
#include "screens/settings/staff_member/cubits/time_off/time_off_list_model.h"

// The phone list's state. Every emitted state counts as new.
struct TimeOffForMobileState {
    // A first page is loading: the page shows only the loading animation.
    bool loading = false;
    bool finished = false;
    // Number of the last page received.
    int currentPage = 0;
    QList<TimeOffDTO> timeOffs;
};

// A staff member's time off on a phone ("/timeOff"), pages of 20, newest created first;
// reloads on every SaveStaffSuccessfullyEvent. Every operation does nothing without the
// member's service id.
class TimeOffForMobileCubit : public CubitMixin<TimeOffForMobileState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the route")
    Q_PROPERTY(TimeOffListModel* list READ list CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool finished READ finished NOTIFY stateChanged)
public:
    static constexpr int kPageSize = 20;
    // How far the list is pulled past its top before a release refreshes it.
    static constexpr double kPullThreshold = 60;

    explicit TimeOffForMobileCubit(StaffModel staff, QObject* parent = nullptr);

    TimeOffListModel* list() { return &m_list; }
    bool loading() const { return state().loading; }
    bool finished() const { return state().finished; }
    QString staffId() const { return m_staff.staffId().value_or(QString()); }

    // Page 0, replacing the list; a refresh keeps the entries shown until the answer.
    QCoro::Task<> getTimeOff(bool refresh = false);
    QCoro::Task<bool> loadMore();

    // A release after pulling the list `overshoot` px past its top: true (and a refresh)
    // from kPullThreshold on.
    Q_INVOKABLE bool onPullReleased(double overshoot);
    Q_INVOKABLE void onScrolled(double contentY, double viewHeight, double contentHeight,
                                double footerHeight);
    // The add icon and "Add New": read-only check, gate, then "/enterTimeOff" empty.
    Q_INVOKABLE void addPressed();
    // An entry: read-only check only, then "/enterTimeOff" with the record.
    Q_INVOKABLE void openPressed(int row);

protected:
    void onClose() override;

private:
    void apply(TimeOffForMobileState next);
    void maybeLoadMore();

    StaffModel m_staff;
    TimeOffListModel m_list;
    EventBus::Subscription m_saved;
    bool m_footerInView = false;
    bool m_loadingMore = false;
};
