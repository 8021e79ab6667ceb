#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "core/base/cubit_mixin.h"
#include "core/events/event_bus.h"
#include "core/platform/memory_release.h"
#include "screens/appointment_list/cubits/appointment_list_state.h"

class DayOfCalendarCubit;

// What the calendar reads of the device and its timers; tests pin these.
struct CalendarEnv {
    std::function<bool()> isStaffSide;  // default: AppUtils::isStaffSide
    int prefetchMs = 800;
    int monthCountsMs = 500;
    // Re-read of the loaded month after changes on days that are not loaded.
    int countsResyncMs = 500;
    // The staff side's pager jumps this long after a rebuild, a front page or a pick.
    int tripleJumpMs = 200;
};

// The calendar's central state holder: loaded days, month counts, the staff columns,
// live merges and moved appointments. Made and closed with the calendar tab.
class AppointmentListCubit : public CubitMixin<AppointmentListState> {
    Q_OBJECT
public:
    using Cluster = QList<AppointmentModel>;
    // The working copies of one merge (defined with the merges).
    struct Merge;
    // The providers and customers whose bookings a merge added, changed or removed.
    struct ColumnChange {
        QSet<QString> providers;
        QSet<QString> customers;
    };

    explicit AppointmentListCubit(DayOfCalendarCubit* dayOfCalendar, CalendarEnv env = {},
                                  QObject* parent = nullptr);
    ~AppointmentListCubit() override;

    static QString dayKeyFor(const QDate& date);
    static QString dayKeyFor(const QDateTime& date) { return dayKeyFor(date.date()); }
    // The Monday on or before the first of the month, and 41 days later.
    static QDate gridStart(const QDate& anyDayOfMonth);
    static QDate gridEnd(const QDate& anyDayOfMonth) {
        return gridStart(anyDayOfMonth).addDays(41);
    }
    // The statuses the calendar asks for.
    static QStringList filterStatus();
    // The appointment's day key in the shop's zone; none without a readable start.
    static std::optional<QString> aptDayKey(const AppointmentModel& apt);

    QCoro::Task<> initialData();
    QCoro::Task<> loadDay(QDateTime date);
    QCoro::Task<> loadMonthCounts(QDateTime date);
    void onChangeDate(bool isAgenda = false);
    QCoro::Task<> onRefresh();
    QCoro::Task<> getInfoShop();
    QCoro::Task<> getStaff();
    QCoro::Task<> getWorkingHour(std::optional<QDateTime> start = std::nullopt,
                                 std::optional<QDateTime> end = std::nullopt,
                                 std::optional<QString> staffId = std::nullopt);
    QList<AppointmentModel> getSortedAppointmentsOnDate(const QDateTime& date);

    // Columns, lanes and clusters.
    void filterAppointment();
    static QList<Cluster> computeOverlapGroups(const QList<AppointmentModel>& apts);
    QList<Cluster> getOverlapGroups(const std::optional<QString>& staffId, const QDateTime& date);
    static bool isOverlapping(const AppointmentModel& a, const AppointmentModel& b);
    static QList<QList<AppointmentModel>> groupNonOverlappingRanges(
        const QList<AppointmentModel>& bookings);
    static bool isAnyoneBooking(const AppointmentModel& apt);
    // Customer id to the selected day's appointments of that customer placed in columns.
    const QHash<QString, QList<AppointmentModel>>& aptsByCustomer() const {
        return m_aptsByCustomer;
    }
    QList<AppointmentModel> aptsOfCustomer(const std::optional<QString>& customerId) const;
    // The booking's customer (its own id, else its metadata's).
    static std::optional<QString> customerOf(const AppointmentModel& apt);
    // The placed appointments of the booking's customer.
    QList<AppointmentModel> aptsOfCustomerOf(const AppointmentModel& apt) const {
        return aptsOfCustomer(customerOf(apt));
    }
    // The appointment's customer's placed appointments on the appointment's own day: the
    // card's "(i/n)" count and the detail's other bookings. On the staff side the columns
    // hold several days, so the customer's entry is narrowed to that day.
    QList<AppointmentModel> customerDayOf(const AppointmentModel& apt) const;

    // Shows the move at once, reads the group, saves it, then confirms or puts it back.
    QCoro::Task<> onReschedule(QDateTime newStart, bool notify, QString targetStaffId,
                               AppointmentModel apt);

    // Staff side: the three-day pager.
    void onSetDate(bool initial = false);
    // The window crossed the phone/tablet line: the three-day pages (staff side) or the
    // selected day's columns (day grid) are set up for the layout now shown.
    void onLayoutChanged();
    void onTripleDatePageChanged(int index);
    int tripleIndex() const { return m_tripleIndex; }

    DayOfCalendarCubit* dayOfCalendar() const { return m_day; }
    // Every state goes through here: caches follow it before the views see it.
    void publish(AppointmentListState next);

Q_SIGNALS:
    // The staff side's pager should show this page (after a rebuild or a pick).
    void jumpToTriplePage(int index);

protected:
    void onClose() override;

private:
    QDateTime selectedDay() const;
    bool isStaffSide() const;
    void onChange(const AppointmentListState& current, const AppointmentListState& next);
    void clearDayCaches(const QString& dayKey);
    void schedulePrefetchNeighbours(const QDateTime& d);
    void maybeLoadMonthCounts(const QDateTime& d);
    void ensureWhFor(const QDateTime& d);
    QCoro::Task<> getStaffs();
    // A member was added or changed in the staff screens: the staff list and the shown
    // days with their working hours are read again, so the columns show the member as saved.
    QCoro::Task<> reloadStaffs();
    QCoro::Task<> getDetailStaffRoleStaff();
    std::optional<StaffModel> addAnyone(const QList<AppointmentModel>& bookings, int lane) const;

    QCoro::Task<> loadCurrentTriple();
    QCoro::Task<> loadTriple(TripleDateModel page);
    void syncStaffTripleDay(const QDateTime& d);
    void scheduleTripleJump(int index);

    void appointmentListener();
    void modifyAptList(const QList<AppointmentModel>& list, bool adding, bool updating,
                       bool deleting);
    void modifyAptFromFireStore(const QList<AppointmentModel>& list);
    void updateAptStatus(const AppointmentModel& apt);
    void reloadWorkingHourOfStaff(const QString& staffId);
    Merge beginMerge();
    void finishMerge(Merge& merge);
    // Sets the grid's columns of `next` from its days (the selected day's, or every loaded
    // day's on the staff side); whether they changed. With `change`, and columns last set
    // for the same day and members, only the columns and customers it names are built
    // again: the others keep their lists.
    bool fillColumns(AppointmentListState& next, const ColumnChange* change);
    void applyMovedApt(const AppointmentModel& shown, const AppointmentModel& replacement);
    void scheduleCountsResync();

    DayOfCalendarCubit* m_day;
    CalendarEnv m_env;
    std::vector<EventBus::Subscription> m_subscriptions;
    QTimer m_monthCountsTimer;
    QTimer m_prefetchTimer;
    QTimer m_countsResyncTimer;
    QDateTime m_prefetchDay;
    QDateTime m_monthCountsDay;
    QHash<QString, QList<Cluster>> m_overlapGroupsCache;
    QHash<QString, QList<AppointmentModel>> m_sortedDayCache;
    QHash<QString, QList<AppointmentModel>> m_aptsByCustomer;
    // What the columns were last set from: the day (empty on the staff side), whether
    // "Anyone" lanes were drawn, and the columns then set.
    QString m_columnsDay;
    bool m_columnsLanes = false;
    QList<StaffModel> m_columnsSet;
    int m_tripleIndex = 1;
    // A loaded day replaces the bookings read before; the freed heap goes back.
    MemoryRelease m_memoryRelease;
};
