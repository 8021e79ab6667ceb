// Live changes merged into the loaded days and counts, and moved appointments.
#include <QSet>

#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/base/error_dialog_presenter.h"
#include "core/di/get_it.h"
#include "core/events/appointment_events.h"
#include "core/events/staff_events.h"
#include "core/events/ui_events.h"
#include "core/logging/app_logger.h"
#include "screens/appointment_list/appointment_utils.h"
#include "screens/appointment_list/cubits/appointment_list_cubit.h"
#include "screens/appointment_list/day_of_calendar_cubit.h"
#include "utils/date_time_utils.h"

namespace {

// An empty id counts as missing. Callers check this before comparing ids, because two unset
// std::optional values compare equal and would match unrelated bookings.
bool hasText(const std::optional<QString>& v) {
    return v && !v->isEmpty();
}

bool isBlocked(const AppointmentModel& a) {
    return a.type == QStringLiteral("BLOCKED");
}

// What counts a booking once on a day: its group id, else its own id.
QString groupKey(const AppointmentModel& a) {
    if (hasText(a.appointmentId)) {
        return *a.appointmentId;
    }
    return a.id.value_or(QString());
}

// Whether the day counts the group (a blocked time counts nothing).
bool holdsGroup(const QList<AppointmentModel>& day, const QString& group) {
    return std::any_of(day.cbegin(), day.cend(), [&group](const AppointmentModel& a) {
        return !isBlocked(a) && groupKey(a) == group;
    });
}

bool sameGroup(const AppointmentModel& a, const QString& groupId) {
    return hasText(a.appointmentId) && *a.appointmentId == groupId;
}

// A result below 1 drops the key, so the counts hold no zeros. With 1 stored, a change of -1 gives
// 0 and removes the day; with nothing stored, -1 leaves the day absent rather than negative.
void bumpCount(QMap<QString, int>& counts, const QString& key, int change) {
    const int n = counts.value(key, 0) + change;
    if (n >= 1) {
        counts.insert(key, n);
    } else {
        counts.remove(key);
    }
}

}  // namespace

// Working copies of days and counts, moved out of the state while the merge runs so that
// changing a day copies none of its bookings. Loaded days count by what they hold: a day's
// count moves only when it gains or loses a booking. Days that are not loaded move by one
// and get the month re-read shortly after. Every booking that leaves or enters a loaded day
// is noted first: its column and customer are built again, and its group's count settled.
struct AppointmentListCubit::Merge {
    // A key present here marks its day as loaded, even when the list is empty. Check contains()
    // before using days[key], which would insert a missing day and make it look loaded.
    QMap<QString, QList<AppointmentModel>> days;
    QMap<QString, int> counts;
    // Loaded days touched: each group noted there and whether the day held it before.
    QHash<QString, QHash<QString, bool>> groupsBefore;
    // Days whose caches finishMerge clears. A blocked time puts its day here too, although it adds
    // no group to groupsBefore.
    QSet<QString> touched;
    ColumnChange columns;
    // Set by day() and bumpUnloaded(). While it stays false, finishMerge puts the maps back and
    // publishes nothing.
    bool changed = false;
    bool unloadedCountChanged = false;

    // Opens a day for writing and marks the merge as changed, so call it only when a write will
    // follow. The bookings concerned must be noted before that write.
    QList<AppointmentModel>& day(const QString& key) {
        changed = true;
        return days[key];
    }
    // A booking about to leave or enter the loaded day `key`.
    void note(const QString& key, const AppointmentModel& a) {
        // This has to run while the list is still unaltered, because holdsGroup below reads the
        // day as it stands.
        touched.insert(key);
        columns.providers.insert(a.providerId.value_or(QString()));
        if (const auto customer = customerOf(a)) {
            columns.customers.insert(*customer);
        }
        // A blocked time still gets its column built again, but it moves no count.
        if (isBlocked(a)) {
            return;
        }
        QHash<QString, bool>& groups = groupsBefore[key];
        const QString group = groupKey(a);
        // Only the first note of a group on a day is kept. A later one may come after an earlier
        // record of the same batch changed the day, and would overwrite the starting point
        // settleCounts compares with.
        if (!groups.contains(group)) {
            groups.insert(group, holdsGroup(days.value(key), group));
        }
    }
    // There is no list to compare with, so the change goes straight to the count, and the flag
    // makes finishMerge schedule a resync.
    void bumpUnloaded(const QString& key, int change) {
        bumpCount(counts, key, change);
        changed = true;
        unloadedCountChanged = true;
    }
    // The first loaded day holding the group.
    std::optional<QString> findAptKey(const std::optional<QString>& groupId) const {
        if (!hasText(groupId)) {
            return std::nullopt;
        }
        for (auto it = days.cbegin(); it != days.cend(); ++it) {
            for (const AppointmentModel& a : it.value()) {
                if (sameGroup(a, *groupId)) {
                    return it.key();
                }
            }
        }
        return std::nullopt;
    }
    // Removes the first loaded appointment with the id; the day it was on.
    std::optional<QString> removeFirstById(const std::optional<QString>& id) {
        if (!id) {
            return std::nullopt;
        }
        for (auto it = days.cbegin(); it != days.cend(); ++it) {
            for (qsizetype i = 0; i < it.value().size(); ++i) {
                if (it.value()[i].id == id) {
                    // The key is copied and the loop left at once, because the iterator must not
                    // be used after day() has opened the map for writing.
                    const QString key = it.key();
                    note(key, it.value()[i]);
                    day(key).removeAt(i);
                    return key;
                }
            }
        }
        return std::nullopt;
    }
    // Removes from the loaded day every booking that `matches`.
    template <typename Match>
    void removeFrom(const QString& key, const Match& matches) {
        // Matches are noted in a first pass and removed together in a second, so each note sees
        // the full day. Without a match, day() is not called and the merge stays unchanged.
        bool holds = false;
        for (const AppointmentModel& a : days.value(key)) {
            if (matches(a)) {
                note(key, a);
                holds = true;
            }
        }
        if (holds) {
            day(key).removeIf(matches);
        }
    }
    void removeGroupFrom(const QString& key, const QString& groupId) {
        removeFrom(key, [&groupId](const AppointmentModel& a) { return sameGroup(a, groupId); });
    }
    // Adds up, per day, how many noted groups appeared or vanished. If a group has two records on
    // a day and one is removed, it is held before and after, so the change is 1 - 1 = 0; removing
    // both gives 0 - 1 = -1. Replacing a record within its group also gives 0.
    void settleCounts() {
        for (auto it = groupsBefore.cbegin(); it != groupsBefore.cend(); ++it) {
            const QList<AppointmentModel> now = days.value(it.key());
            int change = 0;
            for (auto g = it.value().cbegin(); g != it.value().cend(); ++g) {
                change += (holdsGroup(now, g.key()) ? 1 : 0) - (g.value() ? 1 : 0);
            }
            if (change != 0) {
                bumpCount(counts, it.key(), change);
            }
        }
    }
};

// The three flags passed to modifyAptList mean adding, updating and deleting, in that order.
// Status events take their own path through updateAptStatus, which alters no counts, and staff
// events reload instead of merging.
void AppointmentListCubit::appointmentListener() {
    EventBus& bus = EventBusManager::eventBus();
    m_subscriptions.push_back(bus.on<NewAptEvent>(
        this, [this](const NewAptEvent& e) { modifyAptList(e.appointments, true, false, false); }));
    m_subscriptions.push_back(bus.on<UpdateAptEvent>(this, [this](const UpdateAptEvent& e) {
        modifyAptList(e.appointments, false, true, false);
    }));
    m_subscriptions.push_back(bus.on<UpdateAptStatusEvent>(
        this, [this](const UpdateAptStatusEvent& e) { updateAptStatus(e.appointment); }));
    m_subscriptions.push_back(
        bus.on<DeleteAppointmentEvent>(this, [this](const DeleteAppointmentEvent& e) {
            modifyAptList({e.appointment}, false, false, true);
        }));
    m_subscriptions.push_back(bus.on<FirebaseAptEvent>(
        this, [this](const FirebaseAptEvent& e) { modifyAptFromFireStore(e.appointments); }));
    m_subscriptions.push_back(bus.on<ReloadWorkingHourOfStaff>(
        this, [this](const ReloadWorkingHourOfStaff& e) { reloadWorkingHourOfStaff(e.staffId); }));
    m_subscriptions.push_back(
        bus.on<AddStaffMemberEvent>(this, [this](const AddStaffMemberEvent&) { reloadStaffs(); }));
    m_subscriptions.push_back(bus.on<UpdateStaffMemberEvent>(
        this, [this](const UpdateStaffMemberEvent&) { reloadStaffs(); }));
}

// Leaves both maps in the state empty until finishMerge refills them. Each merge must therefore
// end in finishMerge, and code in between must read the days from the Merge, not from state().
AppointmentListCubit::Merge AppointmentListCubit::beginMerge() {
    AppointmentListState& st = stateForUpdate();
    return Merge{std::exchange(st.visibleDays, {}),
                 std::exchange(st.monthCounts, {}),
                 {},
                 {},
                 {},
                 false,
                 false};
}

// Ends a merge by moving its maps back into the state, so the Merge must not be used afterwards. A
// closed cubit gets its maps back too, but nothing is published.
void AppointmentListCubit::finishMerge(Merge& merge) {
    if (!merge.changed || isClosed()) {
        // Nothing to show: the days go back as they were.
        AppointmentListState& st = stateForUpdate();
        st.visibleDays = std::move(merge.days);
        st.monthCounts = std::move(merge.counts);
        return;
    }
    // Runs before the maps are moved out below, since it compares the notes with the days as they
    // now are and writes to the counts.
    merge.settleCounts();
    for (const QString& key : merge.touched) {
        clearDayCaches(key);
    }
    // True when the selected day is loaded, whether or not this merge altered it. It is read here
    // because the next statement empties merge.days.
    const bool selectedTouched = merge.days.contains(dayKeyFor(selectedDay()));
    AppointmentListState next = state().copyWith([&merge](AppointmentListState& s) {
        s.visibleDays = std::move(merge.days);
        s.monthCounts = std::move(merge.counts);
    });
    // The days and the columns built from them are shown together.
    if (isStaffSide() || selectedTouched) {
        fillColumns(next, &merge.columns);
    }
    publish(std::move(next));
    // Counts of loaded days were settled from their lists; only a change on an unloaded day needs
    // the re-read.
    if (merge.unloadedCountChanged) {
        scheduleCountsResync();
    }
}

namespace {

// Places one grouped record on the working copy as an update.
void mergeUpdateRecord(AppointmentListCubit::Merge& m, const AppointmentModel& r);

}  // namespace

// The flags are tested in the order adding, updating, deleting, and the first one set decides.
// Once beginMerge has run, leave a record with continue rather than return, or finishMerge would
// be skipped and the state would stay empty.
void AppointmentListCubit::modifyAptList(const QList<AppointmentModel>& list, bool adding,
                                         bool updating, bool deleting) {
    if (list.isEmpty()) {
        return;
    }
    Merge m = beginMerge();
    if (adding) {
        // Group ids met so far in this batch. Two records of one group on an unloaded day raise
        // its count by 1, not 2, because the second is no longer the first of its group.
        QSet<QString> seen;
        for (const AppointmentModel& r : AppointmentUtils::groupAptList(list)) {
            const auto key = aptDayKey(r);
            if (!key) {
                continue;
            }
            const bool firstOfGroup = !hasText(r.appointmentId) || !seen.contains(*r.appointmentId);
            if (hasText(r.appointmentId)) {
                seen.insert(*r.appointmentId);
            }
            if (!m.days.contains(*key)) {
                if (!isBlocked(r) && firstOfGroup) {
                    m.bumpUnloaded(*key, 1);
                }
                continue;
            }
            // Read directly instead of through day(), so a batch of bookings that are already
            // present leaves the merge unchanged. The key exists, as the check above skipped
            // unloaded days.
            const QList<AppointmentModel>& day = m.days[*key];
            const bool known = std::any_of(
                day.cbegin(), day.cend(), [&r](const AppointmentModel& a) { return a.id == r.id; });
            if (!known) {
                AppointmentModel record = r.copyWith([](AppointmentModel& c) { c.isLite = true; });
                // Noted before the append; otherwise the group would seem to have been there
                // already and the count would not rise.
                m.note(*key, record);
                m.day(*key).append(std::move(record));
            }
        }
    } else if (updating) {
        for (const AppointmentModel& r : AppointmentUtils::groupAptList(list)) {
            mergeUpdateRecord(m, r);
        }
    } else if (deleting) {
        // Only the first record is deleted; the listener passes a list of exactly one.
        const AppointmentModel& apt = list.first();
        const bool blocked = isBlocked(apt);
        if (hasText(apt.id) || hasText(apt.appointmentId)) {
            const auto key = aptDayKey(apt);
            // Only an unloaded day is lowered by hand. On a loaded day the notes taken in
            // removeFrom settle the count, and doing both would subtract twice.
            if (key && !blocked && !m.days.contains(*key)) {
                m.bumpUnloaded(*key, -1);
            }
            // A blocked time is matched by its own id, a booking by its group id, so deleting a
            // booking takes out the group's records on each loaded day. The hasText checks keep an
            // unset id from matching records that have none either.
            const auto matches = [&](const AppointmentModel& a) {
                return blocked
                           ? (hasText(apt.id) && a.id == apt.id)
                           : (hasText(apt.appointmentId) && a.appointmentId == apt.appointmentId);
            };
            // The keys are copied first because removeFrom writes to the map during the loop.
            const QStringList dayKeys = m.days.keys();
            for (const QString& k : dayKeys) {
                m.removeFrom(k, matches);
            }
        }
    }
    finishMerge(m);
}

// Handles a mixed batch: records marked as deleted take their group out, and the rest go through
// mergeUpdateRecord. The batch shares one merge, so it is published at most once.
void AppointmentListCubit::modifyAptFromFireStore(const QList<AppointmentModel>& list) {
    if (list.isEmpty()) {
        return;
    }
    Merge m = beginMerge();
    for (const AppointmentModel& r : AppointmentUtils::groupAptList(list)) {
        // A record without metadata does not count as a delete here; mergeUpdateRecord removes it
        // by its own id instead of by group.
        if (r.metadata && r.status == BookingStatus::DELETE && aptDayKey(r)) {
            // A group found on a loaded day is removed from the loaded days, wherever the record
            // itself says it lies, and the notes settle the counts.
            const auto found = m.findAptKey(r.appointmentId);
            if (found) {
                for (const QString& k : m.days.keys()) {
                    m.removeGroupFrom(k, *r.appointmentId);
                }
            } else if (!isBlocked(r)) {
                const QString key = *aptDayKey(r);
                // If the day is loaded but does not hold the group, there is nothing to remove and
                // its count already leaves the group out.
                if (!m.days.contains(key)) {
                    m.bumpUnloaded(key, -1);
                }
            }
            continue;
        }
        mergeUpdateRecord(m, r);
    }
    finishMerge(m);
}

namespace {

void mergeUpdateRecord(AppointmentListCubit::Merge& m, const AppointmentModel& r) {
    // Missing metadata is taken as a removal: the first loaded record with this id goes, and an id
    // that is not loaded changes nothing.
    if (!r.metadata) {
        m.removeFirstById(r.id);
        return;
    }
    const auto key = AppointmentListCubit::aptDayKey(r);
    if (!key) {
        return;
    }
    // Looked up before the removals below, which could take away the record it finds. The result
    // is needed again at the end, where a group that was loaded must not raise an unloaded day.
    const auto found = m.findAptKey(r.appointmentId);
    // The booking left the other loaded days.
    if (found) {
        for (const QString& k : m.days.keys()) {
            if (k != *key) {
                m.removeGroupFrom(k, *r.appointmentId);
            }
        }
    }
    const AppointmentModel record = r.copyWith([](AppointmentModel& c) { c.isLite = true; });
    if (m.days.contains(*key)) {
        QList<AppointmentModel>& day = m.day(*key);
        // A group can have records with several providers, so the group id alone could overwrite
        // another provider's record. A record without a group id is matched by its own id.
        auto same = std::find_if(day.begin(), day.end(), [&r](const AppointmentModel& a) {
            if (hasText(r.appointmentId)) {
                return a.appointmentId == r.appointmentId && a.providerId == r.providerId;
            }
            return a.id == r.id;
        });
        if (same != day.end()) {
            // Old and new are both noted before the overwrite. When matched by id alone they may
            // differ in provider or customer, and both columns then need building again.
            m.note(*key, *same);
            m.note(*key, record);
            *same = record;
        } else {
            m.note(*key, record);
            day.append(record);
        }
    } else if (!found && !isBlocked(r)) {
        m.bumpUnloaded(*key, 1);
    }
}

}  // namespace

// Changes only the status on loaded records of the group, so no counts move and no merge is
// needed. Without a group id it stops, since an unset id would equal that of each ungrouped
// record.
void AppointmentListCubit::updateAptStatus(const AppointmentModel& apt) {
    if (!hasText(apt.appointmentId)) {
        return;
    }
    QMap<QString, QList<AppointmentModel>> days = state().visibleDays;
    QStringList touched;
    for (auto it = days.begin(); it != days.end(); ++it) {
        bool hit = false;
        // The scan is const because a mutable loop would detach the shared list. A day without the
        // group would then look replaced, as change is told by sharing.
        for (const AppointmentModel& a : std::as_const(it.value())) {
            hit = hit || a.appointmentId == apt.appointmentId;
        }
        if (!hit) {
            continue;
        }
        for (AppointmentModel& a : it.value()) {
            if (a.appointmentId == apt.appointmentId) {
                // An event without a status keeps the one already shown.
                const auto status = apt.status ? apt.status : a.status;
                a = a.copyWith([&status](AppointmentModel& c) { c.status = status; });
            }
        }
        touched.append(it.key());
    }
    if (touched.isEmpty()) {
        return;
    }
    // Caches are cleared before publishing, the same order as in finishMerge and applyMovedApt.
    for (const QString& k : touched) {
        clearDayCaches(k);
    }
    publish(state().copyWith([&days](AppointmentListState& s) { s.visibleDays = days; }));
    filterAppointment();
}

void AppointmentListCubit::reloadWorkingHourOfStaff(const QString& staffId) {
    // The event carries the service's staff id; older senders give the record id.
    const StaffModel* member = nullptr;
    for (const StaffModel& s : state().staffs) {
        if (s.id == staffId || s.staffId() == staffId) {
            member = &s;
            break;
        }
    }
    if (!member) {
        return;
    }
    // The range to reload spans the earliest to the latest date among the member's working hours.
    // Dates of the 3rd, 9th and 5th give the 3rd to the 9th. An entry without a date counts as now
    // in the shop's zone, and with no entries both ends stay unset.
    std::optional<QDateTime> start;
    std::optional<QDateTime> end;
    const QDateTime now = DateTimeUtils::convertToShopTz(QDateTime::currentDateTime());
    for (const WorkingHoursModel& h : member->workingHours.value_or(QList<WorkingHoursModel>{})) {
        const QDateTime d = h.dateValue().value_or(now);
        if (!start || d < *start) {
            start = d;
        }
        if (!end || d > *end) {
            end = d;
        }
    }
    getWorkingHour(start, end, member->staffId().value_or(staffId));
}

// Swaps one shown record for another and publishes the result. onReschedule calls it with (apt,
// moved) to show a move and with (moved, apt) to undo it.
void AppointmentListCubit::applyMovedApt(const AppointmentModel& shown,
                                         const AppointmentModel& replacement) {
    const auto oldDay = aptDayKey(shown);
    const auto newDay = aptDayKey(replacement);
    const bool changesDay = oldDay && newDay && *oldDay != *newDay;
    QMap<QString, QList<AppointmentModel>> days = state().visibleDays;
    QMap<QString, int> counts = state().monthCounts;
    if (oldDay) {
        // An unloaded day is left out, because days[] would create it with this one booking as its
        // whole content.
        if (days.contains(*oldDay)) {
            days[*oldDay].removeIf(
                [&shown](const AppointmentModel& a) { return a.id == shown.id; });
            clearDayCaches(*oldDay);
        }
        // Counts move only between two different known days. Moving from a day with 3 to a day
        // with 1 leaves 2 and 2, and the reverse call restores 3 and 1.
        if (changesDay && !isBlocked(shown)) {
            bumpCount(counts, *oldDay, -1);
        }
    }
    if (newDay) {
        if (days.contains(*newDay)) {
            days[*newDay].append(replacement);
            clearDayCaches(*newDay);
        }
        if (changesDay && !isBlocked(replacement)) {
            bumpCount(counts, *newDay, 1);
        }
    }
    publish(state().copyWith([&](AppointmentListState& s) {
        s.visibleDays = days;
        s.monthCounts = counts;
    }));
    filterAppointment();
}

namespace {

// Keeps the envelope's message of a call whose answer the safe call consumes.
template <typename T>
QCoro::Task<BaseResponse<T>> keepMessage(QCoro::Task<BaseResponse<T>> call,
                                         std::shared_ptr<std::optional<QString>> message) {
    // The response passes through unchanged. If the awaited call throws, the message stays unset
    // and the exception goes on to the caller.
    BaseResponse<T> r = co_await std::move(call);
    *message = r.message;
    co_return r;
}

// Uses a general text when the message is missing or empty, and does nothing when no presenter is
// current.
void showAnswerMessage(const std::optional<QString>& message) {
    if (ErrorDialogPresenter* p = ErrorDialogPresenter::current()) {
        p->showOkDialog(hasText(message)
                            ? *message
                            : QStringLiteral("Something went wrong. Please try again."));
    }
}

}  // namespace

// Shows the move at once, reads the group again, sends the update, then keeps the move or puts the
// old card back. Parameters are taken by value because the coroutine outlives the caller's
// arguments once it suspends.
QCoro::Task<> AppointmentListCubit::onReschedule(QDateTime newStart, bool notify,
                                                 QString targetStaffId, AppointmentModel apt) {
    const auto column = state().getStaff(targetStaffId);
    if (!column) {
        co_return;
    }
    // The moved card names the member as the columns do (the service's staff id), so it
    // shows in the target column at once.
    const auto movedOpt = apt.cloneForMoving(newStart, column->firstName, column->staffId());
    if (!movedOpt) {
        co_return;
    }
    const AppointmentModel moved = *movedOpt;
    applyMovedApt(apt, moved);
    const QString groupId = apt.appointmentId.value_or(QString());
    // Without a group id there is nothing to read or update, so the card goes back.
    if (groupId.isEmpty()) {
        applyMovedApt(moved, apt);
        co_return;
    }
    // The cubit can be destroyed while a call is awaited. After each await this pointer is tested
    // first, so isClosed() is not reached on a deleted object.
    QPointer<AppointmentListCubit> self(this);
    auto client = getIt().get<PlatformPlumeoAIClient>();
    std::optional<AppointmentModel> group;
    bool failed = false;
    auto readMessage = std::make_shared<std::optional<QString>>();
    SafeCallOptions readOptions;
    readOptions.silent = true;
    // Tells an error apart from an answer without data. Only the second shows the answer's message
    // below.
    readOptions.error = [&failed](const QString&) { failed = true; };
    auto call1 = safeDataCall<AppointmentModel>(
        keepMessage(client->getAppointmentDetail(groupId), readMessage),
        [&group](AppointmentModel g) { group = std::move(g); }, readOptions);
    co_await std::move(call1);
    if (!self || isClosed()) {
        co_return;
    }
    if (!group) {
        applyMovedApt(moved, apt);
        if (!failed) {
            showAnswerMessage(*readMessage);
        }
        co_return;
    }
    const QList<AppointmentModel> items = group->items.value_or(QList<AppointmentModel>{});
    // The dragged booking must still be in the freshly read group; if it is gone, the move is
    // undone and nothing is sent.
    const auto item = std::find_if(items.cbegin(), items.cend(),
                                   [&apt](const AppointmentModel& i) { return i.id == apt.id; });
    if (item == items.cend()) {
        applyMovedApt(moved, apt);
        co_return;
    }
    // The request prefers the column's record id, unlike the moved card, which carries staffId().
    const QString targetId = column->id ? *column->id : column->staffId().value_or(QString());
    QString customerId;
    // The first value present wins, the fresh group before the dragged card. If the group has no
    // customer id but its metadata has "C7", "C7" is sent and the card's own ids are not
    // consulted.
    for (const auto& c :
         {group->customerId, group->metadata ? group->metadata->customerId : std::nullopt,
          apt.customerId, apt.metadata ? apt.metadata->customerId : std::nullopt}) {
        if (c) {
            customerId = *c;
            break;
        }
    }
    QJsonObject body;
    // A card with included items is sent with the group's items of its provider, so they move
    // together; otherwise only the one item is sent.
    const bool hasExtras =
        apt.metadata && apt.metadata->includedItems && !apt.metadata->includedItems->isEmpty();
    if (hasExtras) {
        QList<AppointmentModel> mine;
        for (const AppointmentModel& i : items) {
            if (i.providerId == apt.providerId) {
                mine.append(i);
            }
        }
        // The list must not go out empty, so the item found by id stands in when no provider id
        // matches.
        if (mine.isEmpty()) {
            mine.append(*item);
        }
        body =
            apt.toJsonRescheduleWrappedGroup(customerId, notify, newStart, targetId, groupId, mine);
    } else {
        body = item->toJsonRescheduleSingleItem(customerId, notify, newStart, targetId, groupId,
                                                apt.id);
    }
    bool updateFailed = false;
    std::optional<QList<AppointmentModel>> answer;
    auto updateMessage = std::make_shared<std::optional<QString>>();
    SafeCallOptions updateOptions;
    updateOptions.error = [&updateFailed](const QString&) { updateFailed = true; };
    auto call2 = safeDataCall<QList<AppointmentModel>>(
        keepMessage(client->updateAppointment(body), updateMessage),
        [&answer](QList<AppointmentModel> list) { answer = std::move(list); }, updateOptions);
    co_await std::move(call2);
    if (!self || isClosed()) {
        co_return;
    }
    // Set only when the update delivered a list. An empty list still counts as success and leaves
    // the moved card as shown.
    if (answer) {
        if (answer->isEmpty()) {
            logWarn(QStringLiteral("reschedule got empty response, keeping moved apt"),
                    {{QStringLiteral("apt.id"), groupId}});
            co_return;
        }
        // The first returned record supplies the metadata, and the moved card keeps its own if
        // that record has none.
        const auto metadata = answer->first().metadata ? answer->first().metadata : moved.metadata;
        applyMovedApt(moved,
                      moved.copyWith([&metadata](AppointmentModel& c) { c.metadata = metadata; }));
        co_return;
    }
    logWarn(QStringLiteral("reschedule appointment failed"), {{QStringLiteral("apt.id"), groupId}});
    // No list arrived, so the old card returns to its day and column.
    applyMovedApt(moved, apt);
    if (!updateFailed) {
        showAnswerMessage(*updateMessage);
    }
}
