/*
 * Keeps the calendar's state by reading the shop, staff, working hours, bookings and month counts,
 * and publishing each answer as a new state. A picked day goes from onChangeDate to loadDay, whose
 * answer is stored in visibleDays under a day key, and filterAppointment then rebuilds the
 * columns. The staff side works instead on pages of three days, held in appointmentsOf3Day and
 * followed by m_tripleIndex. State changes go through publish, which empties the derived caches
 * before the views are told. The loads are coroutines that may outlive the object, so they hold a
 * QPointer and test it after waiting. Single-shot timers gather quick changes of day or month into
 * one request.
 */
#include "screens/appointment_list/cubits/appointment_list_cubit.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

#include "constants/data_constants.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/api/review/review_api_client.h"
#include "core/di/get_it.h"
#include "core/logging/app_logger.h"
#include "core/session/session.h"
#include "core/storage/calendar_bootstrap_cache.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "models/shop/shop_model.h"
#include "screens/appointment_list/appointment_utils.h"
#include "screens/appointment_list/day_of_calendar_cubit.h"
#include "screens/appointment_list/repositories/staff_repo.h"
#include "utils/animation_loading.h"
#include "utils/app_clock.h"
#include "utils/app_utils.h"
#include "utils/date_texts.h"
#include "utils/date_time_utils.h"
#include "utils/haptics.h"

namespace {

constexpr qint64 kDaySecs = 24 * 3600;

}  // namespace

// ---- state readers -------------------------------------------------------------------

std::optional<StaffModel> AppointmentListState::getStaff(
    const std::optional<QString>& staffId) const {
    // A missing or empty id matches nobody, even if a member in the list has no id either.
    if (!staffId || staffId->isEmpty()) {
        return std::nullopt;
    }
    for (const StaffModel& s : staffs) {
        if (s.staffId() == staffId) {
            return s;
        }
    }
    return std::nullopt;
}

QList<AppointmentModel> AppointmentListState::aptsForStaffDay(const std::optional<QString>& staffId,
                                                              const QDateTime& date) const {
    if (!staffId || staffId->isEmpty()) {
        return {};
    }
    // The key joins the staff id and the day key, so staff "7" on 5 March 2024 is found under
    // "7|2024-03-05". A pair that was never filled gives an empty list.
    return aptsByStaffDay.value(*staffId + QLatin1Char('|') +
                                AppointmentListCubit::dayKeyFor(date));
}

// An empty result can mean a day with no bookings or a day not loaded yet. Code that needs the
// difference tests visibleDays.contains, as onLayoutChanged does.
QList<AppointmentModel> AppointmentListState::getAppointmentsOnDate(const QDateTime& date) const {
    return visibleDays.value(AppointmentListCubit::dayKeyFor(date));
}

// Gives the first page that holds the date, or -1, which syncStaffTripleDay takes as the sign to
// rebuild the pages around the day.
int AppointmentListState::tripleDayIndex(const QDateTime& date) const {
    for (qsizetype i = 0; i < appointmentsOf3Day.size(); ++i) {
        if (appointmentsOf3Day[i].isContains(date)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// ---- construction ---------------------------------------------------------------------

AppointmentListCubit::AppointmentListCubit(DayOfCalendarCubit* dayOfCalendar, CalendarEnv env,
                                           QObject* parent)
    : CubitMixin<AppointmentListState>(AppointmentListState{}, parent),
      m_day(dayOfCalendar),
      m_env(std::move(env)) {
    // isStaffSide() calls this function without a test, and calling an empty std::function throws,
    // so the default must be in place before initialData runs below.
    if (!m_env.isStaffSide) {
        m_env.isStaffSide = &AppUtils::isStaffSide;
    }
    for (QTimer* t : {&m_monthCountsTimer, &m_prefetchTimer, &m_countsResyncTimer}) {
        // Calling start() on a running timer begins its wait again, so several quick requests end
        // in one timeout after the last of them.
        t->setSingleShot(true);
    }
    m_prefetchTimer.setInterval(m_env.prefetchMs);
    m_monthCountsTimer.setInterval(m_env.monthCountsMs);
    m_countsResyncTimer.setInterval(m_env.countsResyncMs);
    connect(&m_prefetchTimer, &QTimer::timeout, this, [this] {
        // The selection may have moved on during the wait, and the neighbours of a day no longer
        // shown are not worth a request.
        if (isClosed() || dayKeyFor(selectedDay()) != dayKeyFor(m_prefetchDay)) {
            return;
        }
        // Only the sign of step is used: minus gives the day before and plus the day after.
        for (qint64 step : {-kDaySecs, kDaySecs}) {
            // Calendar-day neighbours, so a daylight-saving change skips no day.
            const QDateTime n = m_prefetchDay.addDays(step < 0 ? -1 : 1);
            const QString key = dayKeyFor(n);
            if (!state().visibleDays.contains(key) && !state().loadingDays.contains(key)) {
                loadDay(n);
            }
        }
    });
    connect(&m_monthCountsTimer, &QTimer::timeout, this, [this] {
        if (!isClosed()) {
            loadMonthCounts(m_monthCountsDay);
        }
    });
    connect(&m_countsResyncTimer, &QTimer::timeout, this, [this] {
        // The anchor stays empty until the first counts have arrived, so before that there is no
        // month to read again. Midnight is only filler, as loadMonthCounts uses just the date
        // part.
        if (!isClosed() && state().loadedMonthAnchor) {
            loadMonthCounts(QDateTime(*state().loadedMonthAnchor, QTime(0, 0)));
        }
    });
    // The returned task is dropped and the coroutine carries on by itself. The constructor goes on
    // as soon as it first suspends, so the listener is set up without waiting for loads still
    // pending.
    initialData();
    appointmentListener();
}

AppointmentListCubit::~AppointmentListCubit() = default;

// Requests already sent are not cancelled here. Their answers may still arrive after closing, and
// publish then drops the states they make.
void AppointmentListCubit::onClose() {
    m_monthCountsTimer.stop();
    m_prefetchTimer.stop();
    m_countsResyncTimer.stop();
    for (EventBus::Subscription& s : m_subscriptions) {
        s.cancel();
    }
}

// Month and day are padded to two digits, giving "2024-03-05" for 5 March 2024. loadMonthCounts
// looks up the server's counts with this same key, so a change of format here would make those
// lookups miss.
QString AppointmentListCubit::dayKeyFor(const QDate& date) {
    return QStringLiteral("%1-%2-%3")
        .arg(date.year())
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QDate AppointmentListCubit::gridStart(const QDate& d) {
    const QDate first(d.year(), d.month(), 1);
    // dayOfWeek runs from 1 for Monday to 7 for Sunday. 1 March 2024 is a Friday, 5, so the grid
    // starts four days earlier on 26 February and gridEnd falls on 7 April, six full weeks. A
    // first that is a Monday is its own start.
    return first.addDays(-(first.dayOfWeek() - 1));
}

QStringList AppointmentListCubit::filterStatus() {
    QStringList out{QStringLiteral("CONFIRMED"), QStringLiteral("IN_SERVICE"),
                    QStringLiteral("NO_SHOW"), QStringLiteral("COMPLETED")};
    // Read anew on each call, so a request follows the shop's setting as it is at that moment.
    // WAITING is left out only when the setting equals false.
    if (DataConstants::shopMetdata.showCheckInAppointment != false) {
        out.append(QStringLiteral("WAITING"));
    }
    return out;
}

std::optional<QString> AppointmentListCubit::aptDayKey(const AppointmentModel& apt) {
    // This test also guards the dereference of fromDate below.
    if (!apt.fDate()) {
        return std::nullopt;
    }
    // The day is taken after conversion to the shop's zone: a start at 23:30 UTC belongs to the
    // next day for a shop two hours ahead.
    return dayKeyFor(DateTimeUtils::strToDateWithTz(*apt.fromDate).date());
}

// Without a day cubit the shop's current day stands in, so the loads still have a date to work
// with.
QDateTime AppointmentListCubit::selectedDay() const {
    return m_day ? m_day->state().date : DateTimeUtils::asWallClock(DateTimeUtils::shopNow());
}

bool AppointmentListCubit::isStaffSide() const {
    return m_env.isStaffSide();
}

void AppointmentListCubit::publish(AppointmentListState next) {
    // Answers can come in after the tab has closed, and this one test spares each callback its
    // own.
    if (isClosed()) {
        return;
    }
    // Must come before emit: a view that redraws on the new state would otherwise read lists
    // cached from the old one. It also needs next before that is moved away.
    onChange(state(), next);
    emit(std::move(next));
}

void AppointmentListCubit::onChange(const AppointmentListState& current,
                                    const AppointmentListState& next) {
    // isSharedWith compares the storage, not the contents, so it is cheap. A copied state keeps
    // sharing the fields it did not write, while a written field counts as replaced even if its
    // values come out equal.
    const bool staffsReplaced = !next.staffs.isSharedWith(current.staffs);
    const bool daysReplaced = !next.visibleDays.isSharedWith(current.visibleDays);
    if (staffsReplaced || daysReplaced) {
        m_overlapGroupsCache.clear();
        m_sortedDayCache.clear();
    }
    if (staffsReplaced) {
        StaffRepo::ins().updateAppointmentStaff(next.staffs);
    }
}

void AppointmentListCubit::clearDayCaches(const QString& dayKey) {
    // The bar is part of the suffix because cache keys are expected to end in "|" and the day key,
    // which lets one call drop the day for each staff member.
    const QString suffix = QLatin1Char('|') + dayKey;
    m_overlapGroupsCache.removeIf([&suffix](const auto& it) { return it.key().endsWith(suffix); });
    m_sortedDayCache.remove(dayKey);
}

// ---- loading --------------------------------------------------------------------------

QCoro::Task<> AppointmentListCubit::initialData() {
    // Becomes null if the cubit is destroyed during a wait. After that no member may be touched.
    QPointer<AppointmentListCubit> self(this);
    try {
        // Both tasks start running when they are made, so the shop and staff requests overlap and
        // the two waits together last only as long as the slower one.
        auto shop = getInfoShop();
        auto staff = getStaff();
        co_await std::move(shop);
        co_await std::move(staff);
        if (!self) {
            co_return;
        }
        // The pages must exist before loadCurrentTriple, which returns at once when there are
        // none.
        onSetDate(true);
        const QDateTime d = selectedDay();
        auto hours = getWorkingHour(d.addDays(-1), d.addDays(2));
        auto days = isStaffSide() ? loadCurrentTriple() : loadDay(d);
        co_await std::move(hours);
        co_await std::move(days);
        if (self && !isClosed()) {
            // Not awaited, so the initializing flag below is cleared without waiting for the
            // counts.
            loadMonthCounts(d);
        }
    } catch (...) {
        logError(QStringLiteral("appointment list initialData failed"),
                 LogErrorArgs{currentLoggedError(), QString(), {}});
    }
    // Reached after a failure as well, so an error in the loads above does not leave the calendar
    // in its initializing state.
    if (self && !isClosed()) {
        publish(state().copyWith([](AppointmentListState& s) { s.isInitializing = false; }));
    }
    AnimationLoading::dismiss();
}

QCoro::Task<> AppointmentListCubit::loadDay(QDateTime date) {
    const QString key = dayKeyFor(date);
    // The mark is set before the request goes out. The prefetch and loadTriple look at it to avoid
    // asking for the same day twice, but loadDay itself does not, so a direct call always sends a
    // request.
    publish(state().copyWith([&key](AppointmentListState& s) { s.loadingDays.insert(key); }));
    const QJsonObject body{
        {QStringLiteral("date"), DateTexts::dateToString(date)},
        {QStringLiteral("filterStatus"), QJsonArray::fromStringList(filterStatus())}};
    // Tells the code after the wait whether one of the two callbacks ran and has already removed
    // the loading mark.
    bool settled = false;
    auto client = getIt().get<PlatformPlumeoAIClient>();
    SafeCallOptions options;
    options.silent = true;
    options.error = [this, key, &settled](const QString&) {
        settled = true;
        logWarn(QStringLiteral("loadDay error"), {{QStringLiteral("day.key"), key}});
        publish(state().copyWith([&key](AppointmentListState& s) { s.loadingDays.remove(key); }));
    };
    QPointer<AppointmentListCubit> self(this);
    auto call1 = safeDataCall<QList<AppointmentModel>>(
        client->searchAppointmentsByDay(body),
        [this, key, &settled](QList<AppointmentModel> items) {
            settled = true;
            // In the Staff role only the member's own bookings stay, the member being the first in
            // the list who is not "Anyone". With own id "7", a booking of "9" and one without a
            // provider are both dropped. If no such member is known, only bookings without a
            // provider are kept.
            if (DataConstants::role == QStringLiteral("Staff")) {
                std::optional<QString> own;
                for (const StaffModel& s : state().staffs) {
                    if (!StaffRepo::isAnyoneId(s.id)) {
                        own = s.staffId();
                        break;
                    }
                }
                items.removeIf([&own](const AppointmentModel& a) {
                    if (!own) {
                        return a.providerId.has_value() && !a.providerId->isEmpty();
                    }
                    return a.providerId != own;
                });
            }
            QList<AppointmentModel> records = AppointmentUtils::groupAptList(items);
            for (AppointmentModel& r : records) {
                r.isLite = true;
            }
            // The bookings go in and the mark comes off in one publish, so no state shows the day
            // as neither loading nor loaded.
            publish(state().copyWith([&](AppointmentListState& s) {
                s.visibleDays.insert(key, records);
                s.loadingDays.remove(key);
            }));
            // Views may have filled the caches again while the state was being emitted, before the
            // columns were rebuilt, so this day's entries are dropped once more.
            clearDayCaches(key);
            // A prefetched neighbour is only stored. The columns are rebuilt here for the selected
            // day alone, and loadTriple rebuilds them itself for its pages.
            if (dayKeyFor(selectedDay()) == key) {
                filterAppointment();
            }
            m_memoryRelease.request(this);
        },
        options);
    co_await std::move(call1);
    // An answer without data clears the loading mark too, so the day can load again.
    if (self && !settled && !isClosed() && state().loadingDays.contains(key)) {
        publish(state().copyWith([&key](AppointmentListState& s) { s.loadingDays.remove(key); }));
    }
}

QCoro::Task<> AppointmentListCubit::loadMonthCounts(QDateTime date) {
    const QDate d = date.date();
    const QDate start = gridStart(d);
    const QDate end = gridEnd(d);
    const QJsonObject body{
        {QStringLiteral("fromDate"), start.toString(QStringLiteral("yyyy-MM-dd"))},
        {QStringLiteral("toDate"), end.toString(QStringLiteral("yyyy-MM-dd"))},
        {QStringLiteral("filterStatus"), QJsonArray::fromStringList(filterStatus())},
        {QStringLiteral("excludeBlockTime"), true}};
    auto client = getIt().get<PlatformPlumeoAIClient>();
    SafeCallOptions options;
    options.silent = true;
    // A failure leaves the old counts and anchor as they were, so turning to that month again
    // still leads to a new request.
    options.error = [d](const QString&) {
        logWarn(QStringLiteral("loadMonthCounts error"),
                {{QStringLiteral("anchor.month"), d.month()},
                 {QStringLiteral("anchor.year"), d.year()}});
    };
    auto call2 = safeDataCall<QMap<QString, qint64>>(
        client->getAppointmentMonthCounts(body),
        [this, start, end, d](QMap<QString, qint64> counts) {
            publish(state().copyWith([&](AppointmentListState& s) {
                // Walks the whole grid rather than the answer, because a day missing from the
                // answer has a count of 0 and its old number must go. A day that showed 3 and is
                // now absent loses its entry, while days outside this grid keep theirs.
                for (QDate day = start; day <= end; day = day.addDays(1)) {
                    const QString key = dayKeyFor(day);
                    const qint64 n = counts.value(key, 0);
                    if (n < 1) {
                        s.monthCounts.remove(key);
                    } else {
                        s.monthCounts.insert(key, static_cast<int>(n));
                    }
                }
                // Set only once an answer is in. maybeLoadMonthCounts compares year and month with
                // it, and the resync timer reads this month again.
                s.loadedMonthAnchor = QDate(d.year(), d.month(), 1);
            }));
        },
        options);
    co_await std::move(call2);
}

void AppointmentListCubit::onChangeDate(bool isAgenda) {
    if (!m_day) {
        return;
    }
    const DayOfCalendarState& day = m_day->state();
    const QDateTime d = day.date;
    // Turning a page only needs the month's numbers. Picking a day needs its hours and bookings,
    // unless the agenda is showing, for which nothing is loaded here.
    if (day.isPageChange()) {
        maybeLoadMonthCounts(d);
    } else if (day.isSelectedDay() && !isAgenda) {
        ensureWhFor(d);
        if (isStaffSide()) {
            syncStaffTripleDay(d);
        } else {
            // A day already loaded shows at once; the reload still replaces it.
            if (state().visibleDays.contains(dayKeyFor(d))) {
                filterAppointment();
            }
            loadDay(d);
            schedulePrefetchNeighbours(d);
        }
    }
}

void AppointmentListCubit::schedulePrefetchNeighbours(const QDateTime& d) {
    // The staff side loads its neighbouring days as part of a three-day page, so it needs no
    // prefetch.
    if (isStaffSide()) {
        return;
    }
    // A later pick overwrites the day and restarts the wait, so only the last day picked in a
    // quick run gets its neighbours loaded.
    m_prefetchDay = d;
    m_prefetchTimer.start();
}

void AppointmentListCubit::maybeLoadMonthCounts(const QDateTime& d) {
    const auto& anchor = state().loadedMonthAnchor;
    // Any day of the loaded month matches: with an anchor of 1 March 2024, both 3 and 28 March
    // return here.
    if (anchor && anchor->year() == d.date().year() && anchor->month() == d.date().month()) {
        return;
    }
    m_monthCountsDay = d;
    m_monthCountsTimer.start();
}

void AppointmentListCubit::scheduleCountsResync() {
    // Each call restarts the wait, so a burst of changes costs one reading of the counts.
    m_countsResyncTimer.start();
}

QCoro::Task<> AppointmentListCubit::onRefresh() {
    Haptics::heavyImpact();
    const QDateTime d = selectedDay();
    StaffRepo::ins().resetWhTracking();
    // The three loads are all started before the first wait, so they run side by side and the
    // refresh ends with the slowest.
    auto counts = loadMonthCounts(d);
    auto hours = getWorkingHour(d.addDays(-1), d.addDays(2));
    auto days = isStaffSide() ? loadCurrentTriple() : loadDay(d);
    co_await std::move(counts);
    co_await std::move(hours);
    co_await std::move(days);
}

QCoro::Task<> AppointmentListCubit::getInfoShop() {
    const QString shopId =
        getIt().get<SharedPrefManager>()->getString(PrefKeys::shopId).value_or(QString());
    auto apply = [](const ShopModel& shop) { Session::current().setShop(shop); };
    // A fresh cached shop ends the call without a request. The id and timezone in the preferences
    // are then left alone, as they are written only with a server answer.
    if (auto cached = CalendarBootstrapCache::readShopIfFresh(shopId)) {
        apply(*cached);
        co_return;
    }
    auto client = getIt().get<ReviewApiClient>();
    auto call3 = safeDataCall<ShopModel>(client->getInfoShop(shopId), [apply](ShopModel shop) {
        auto prefs = getIt().get<SharedPrefManager>();
        prefs->setString(PrefKeys::shopId, shop.id.value_or(QString()));
        prefs->setString(PrefKeys::timezone, shop.timezone.value_or(QString()));
        apply(shop);
        CalendarBootstrapCache::writeShop(shop.id.value_or(QString()), shop);
    });
    co_await std::move(call3);
}

QCoro::Task<> AppointmentListCubit::getStaff() {
    if (DataConstants::role == QStringLiteral("Staff")) {
        co_await getDetailStaffRoleStaff();
    } else {
        co_await getStaffs();
    }
}

QCoro::Task<> AppointmentListCubit::reloadStaffs() {
    QPointer<AppointmentListCubit> self(this);
    StaffRepo::ins().forgetStaffs();
    auto staff = getStaff();
    co_await std::move(staff);
    if (!self) {
        co_return;
    }
    // The new list carries no bookings: the shown days are read again with their hours.
    StaffRepo::ins().resetWhTracking();
    // Read after the wait, since the user may have picked another day while the staff list was
    // loading.
    const QDateTime d = selectedDay();
    const QDateTime from = d.addDays(-1);
    const QDateTime to = d.addDays(2);
    auto hours = getWorkingHour(from, to);
    auto days = isStaffSide() ? loadCurrentTriple() : loadDay(d);
    co_await std::move(hours);
    co_await std::move(days);
}

QCoro::Task<> AppointmentListCubit::getStaffs() {
    QPointer<AppointmentListCubit> self(this);
    const QList<StaffModel> list = co_await StaffRepo::ins().getStaffs();
    // The pointer covers a cubit that was destroyed during the wait, and publish covers one that
    // is closed but still alive.
    if (self) {
        publish(state().copyWith([&list](AppointmentListState& s) { s.staffs = list; }));
    }
}

QCoro::Task<> AppointmentListCubit::getDetailStaffRoleStaff() {
    QPointer<AppointmentListCubit> self(this);
    const QList<StaffModel> list = co_await StaffRepo::ins().getStaffsOfStaffMode();
    if (self) {
        publish(state().copyWith([&list](AppointmentListState& s) { s.staffs = list; }));
    }
}

QCoro::Task<> AppointmentListCubit::getWorkingHour(std::optional<QDateTime> start,
                                                   std::optional<QDateTime> end,
                                                   std::optional<QString> staffId) {
    QPointer<AppointmentListCubit> self(this);
    // Handed over as a function rather than a list, so a call during the request sees the staff as
    // they are then, not as they were at the start. Once the cubit is gone it gives an empty list.
    std::function<QList<StaffModel>()> current = [self] {
        return self ? self->state().staffs : QList<StaffModel>{};
    };
    auto task = StaffRepo::ins().getWorkingHour(start, end, staffId, current);
    const QList<StaffModel> list = co_await std::move(task);
    if (self) {
        // Replaces the whole staff list, which makes onChange empty the caches and pass the list
        // on to StaffRepo.
        publish(state().copyWith([&list](AppointmentListState& s) { s.staffs = list; }));
    }
}

void AppointmentListCubit::ensureWhFor(const QDateTime& d) {
    const QDateTime start = d.addDays(-1);
    const QDateTime end = d.addDays(2);
    if (!StaffRepo::ins().isWhLoadedForRange(start, end)) {
        // The task is dropped on purpose of not waiting: the hours publish themselves when they
        // arrive, and the caller goes on with the bookings.
        getWorkingHour(start, end);
    }
}

QList<AppointmentModel> AppointmentListCubit::getSortedAppointmentsOnDate(const QDateTime& date) {
    const QString key = dayKeyFor(date);
    // An entry lasts until publish sees new days or staff, or clearDayCaches drops the day.
    if (auto it = m_sortedDayCache.constFind(key); it != m_sortedDayCache.constEnd()) {
        return *it;
    }
    QList<AppointmentModel> list = state().getAppointmentsOnDate(date);
    // The clock is read once, as a time that moved between comparisons could break the consistent
    // order the sort requires. Bookings without a start are placed at this time: at 12:00 they
    // come between 11:00 and 13:00. Equal starts keep their loaded order.
    const QDateTime now = AppClock::now();
    std::stable_sort(list.begin(), list.end(),
                     [&now](const AppointmentModel& a, const AppointmentModel& b) {
                         return a.fDate().value_or(now) < b.fDate().value_or(now);
                     });
    m_sortedDayCache.insert(key, list);
    return list;
}

// ---- staff side: the three-day pager ----------------------------------------------------

void AppointmentListCubit::onSetDate(bool initial) {
    if (!isStaffSide()) {
        return;
    }
    // With the 10th selected, the pages are 6 to 8, 9 to 11 and 12 to 14, so the selected day sits
    // in the middle of page 1. m_tripleIndex and curPage must both name that page.
    const QDateTime d = selectedDay();
    // Calendar days, so a daylight-saving change neither repeats nor skips a day.
    QList<TripleDateModel> pages{{d.addDays(-4), d.addDays(-3), d.addDays(-2)},
                                 {d.addDays(-1), d, d.addDays(1)},
                                 {d.addDays(2), d.addDays(3), d.addDays(4)}};
    m_tripleIndex = 1;
    publish(state().copyWith([&pages](AppointmentListState& s) {
        s.appointmentsOf3Day = pages;
        s.curPage = 1;
    }));
    if (!initial) {
        scheduleTripleJump(1);
    }
}

void AppointmentListCubit::onLayoutChanged() {
    if (isClosed()) {
        return;
    }
    // The columns of the layout now shown at once (the staff side has no "Anyone" lanes),
    // then what it needs loaded.
    if (isStaffSide()) {
        // The pages come first, as loadCurrentTriple picks its days from them. Filtering before
        // the load shows bookings already held without waiting for the requests.
        onSetDate(true);
        filterAppointment();
        loadCurrentTriple();
        return;
    }
    filterAppointment();
    const QDateTime d = selectedDay();
    if (!state().visibleDays.contains(dayKeyFor(d))) {
        loadDay(d);
    }
}

void AppointmentListCubit::scheduleTripleJump(int index) {
    QPointer<AppointmentListCubit> self(this);
    // Each call has its own timer, so a second jump does not replace the first and both are
    // signalled. The cubit may close during the delay, hence the test.
    QTimer::singleShot(m_env.tripleJumpMs, this, [self, index] {
        if (self && !self->isClosed()) {
            Q_EMIT self->jumpToTriplePage(index);
        }
    });
}

QCoro::Task<> AppointmentListCubit::loadCurrentTriple() {
    const auto& pages = state().appointmentsOf3Day;
    if (pages.isEmpty()) {
        co_return;
    }
    // Keeps the index within the list: an index of 4 with three pages gives 2.
    const int i = std::clamp(m_tripleIndex, 0, static_cast<int>(pages.size()) - 1);
    // The page is passed by value because pages refers into the current state, which the first
    // publish inside loadTriple replaces.
    auto task = loadTriple(pages[i]);
    co_await std::move(task);
}

QCoro::Task<> AppointmentListCubit::loadTriple(TripleDateModel page) {
    QPointer<AppointmentListCubit> self(this);
    ensureWhFor(page.today);
    // A day whose request is still out is not asked for twice; its own answer lands.
    std::vector<QCoro::Task<>> loads;
    for (const QDateTime& d : {page.yesterday, page.today, page.tomorrow}) {
        if (!state().loadingDays.contains(dayKeyFor(d))) {
            loads.push_back(loadDay(d));
        }
    }
    // The loads are already running, so waiting for them in turn does not put them in sequence.
    for (QCoro::Task<>& load : loads) {
        co_await std::move(load);
    }
    if (self && !isClosed()) {
        // One rebuild after the waits takes in the whole page, since loadDay rebuilds the columns
        // only when its day is the selected one.
        filterAppointment();
    }
}

void AppointmentListCubit::syncStaffTripleDay(const QDateTime& d) {
    const int i = state().tripleDayIndex(d);
    // A day inside any page, the first one too, is shown by moving the pager there; the
    // first page then grows a page in front as a swipe there would.
    if (i >= 0) {
        scheduleTripleJump(i);
        return;
    }
    // onSetDate builds the pages around the selected day, not around d, so the caller must pass
    // the selected day, as onChangeDate does.
    onSetDate();
    loadCurrentTriple();
}

void AppointmentListCubit::onTripleDatePageChanged(int index) {
    // A copy, so the indexes and references below stay valid after publish has put a longer list
    // into the state.
    const QList<TripleDateModel> pages = state().appointmentsOf3Day;
    if (index < 0 || index >= pages.size()) {
        return;
    }
    m_tripleIndex = index;
    if (m_day) {
        m_day->onPageChange(pages[index].today);
    }
    // Changing the day may run other code before it returns, so closing is tested after it.
    if (isClosed()) {
        return;
    }
    if (index == 0) {
        // If the first page holds 9 to 11, the new front page holds 6 to 8. Adding it moves the
        // page in view from index 0 to 1, so the index, curPage and the pager's jump all change to
        // 1.
        const QDateTime first = pages.first().yesterday;
        const TripleDateModel front{first.addDays(-3), first.addDays(-2), first.addDays(-1)};
        m_tripleIndex = 1;
        publish(state().copyWith([&front](AppointmentListState& s) {
            s.appointmentsOf3Day.prepend(front);
            s.curPage = 1;
        }));
        scheduleTripleJump(1);
        loadTriple(front);
        return;
    }
    if (index == pages.size() - 1) {
        // A last page of 12 to 14 is followed by 15 to 17. Adding at the end moves no other page,
        // so the index stays and no jump is needed.
        const QDateTime last = pages.last().tomorrow;
        const TripleDateModel back{last.addDays(1), last.addDays(2), last.addDays(3)};
        publish(state().copyWith([&back, index](AppointmentListState& s) {
            s.appointmentsOf3Day.append(back);
            s.curPage = index;
        }));
        loadTriple(back);
        // The page swiped to is loaded too when none of it is there yet (the right-hand
        // page of a rebuild was never loaded).
        const TripleDateModel& shown = pages[index];
        bool missing = false;
        for (const QDateTime& d : {shown.yesterday, shown.today, shown.tomorrow}) {
            const QString key = dayKeyFor(d);
            // One day that is neither loaded nor loading is enough to mark the page. loadTriple
            // then reads its days again, apart from those still loading.
            missing = missing ||
                      (!state().visibleDays.contains(key) && !state().loadingDays.contains(key));
        }
        if (missing) {
            loadTriple(shown);
        }
        return;
    }
    publish(state().copyWith([index](AppointmentListState& s) { s.curPage = index; }));
    // A middle page is read again even if its days are loaded, and the bookings already held stay
    // in the state until the new answers replace them.
    loadTriple(pages[index]);
}
