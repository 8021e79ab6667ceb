/*
 * Collects the shop's audit records page by page, keeps those that pass the quick filter, groups
 * them by day and turns the groups into list rows. fetch() emits a loading state, awaits
 * collect(), joins the batch to the records already held and emits the regrouped result; the
 * stateChanged handler then rebuilds the rows from days(). Choosing a filter takes the same path
 * as a refresh, which first empties the records and the cursor. Overlapping fetches share
 * m_generation, and just the newest may write its result. The passcode gate and the opening of a
 * record work beside this path.
 */
#include "screens/notification/activity_cubit.h"

#include <QPointer>
#include <QVariantMap>

#include "constants/data_constants.h"
#include "core/api/audit/audit_api_client.h"
#include "core/di/get_it.h"
#include "core/logging/app_logger.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "routes/app_navigator.h"
#include "routes/root_scope.h"
#include "screens/notification/notification_cubit.h"
#include "screens/staff_passcode_to_action/staff_passcode_to_action.h"
#include "utils/date_time_utils.h"

// Flattens the day groups in their order. fetch() needs the flat list to group old and new records
// together, so that a day split between two batches ends up as one group.
QList<ActivityDto> ActivityState::activities() const {
    QList<ActivityDto> out;
    for (const ActivityGroup& g : records) {
        out.append(g.records);
    }
    return out;
}

namespace activity_trail {

// Compares the start of the lowercased action value, so more specific actions fall under their
// broad filter: a value beginning with "Update" passes edit. A record without an action passes
// only the filter all.
bool matches(const ActivityDto& record, ActivityType type) {
    if (type == ActivityType::all) {
        return true;
    }
    if (!record.action) {
        return false;
    }
    const QString action = activityTypeValue(*record.action).toLower();
    switch (type) {
        case ActivityType::create:
            return action.startsWith(QLatin1String("create"));
        case ActivityType::edit:
            return action.startsWith(QLatin1String("edit")) ||
                   action.startsWith(QLatin1String("update"));
        case ActivityType::delete_:
            return action.startsWith(QLatin1String("delete"));
        // Types without a prefix rule must equal the record's action exactly.
        default:
            return *record.action == type;
    }
}

QList<ActivityGroup> groupActivities(const QList<ActivityDto>& records, const QTimeZone& zone) {
    QList<ActivityGroup> groups;
    for (const ActivityDto& r : records) {
        if (!r.timestamp) {
            continue;
        }
        // The zone decides the day: 23:30 UTC is already 01:30 of the next day in a zone two hours
        // ahead.
        const QDate day = r.timestamp->toTimeZone(zone).date();
        // All groups are searched, not just the last one, so records that arrive out of day order
        // still join their day instead of opening a second group for it.
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const ActivityGroup& g) { return g.day == day; });
        if (it == groups.end()) {
            groups.append(ActivityGroup{day, {r}});
        } else {
            it->records.append(r);
        }
    }
    return groups;
}

// The reader and the cursor are taken by value because the coroutine still uses them after it has
// been suspended, when the caller's own objects may be gone.
QCoro::Task<Batch> collect(PageReader read, std::optional<QString> cursor, ActivityType type) {
    Batch batch;
    batch.cursor = cursor;
    bool more = true;
    int pages = 0;
    try {
        // The target is tested between pages and a page is never cut: with 60 records kept, a page
        // that adds 70 gives 130. Cutting would lose records, as the cursor has already moved past
        // them. The page limit bounds the requests when a filter rejects nearly everything.
        while (more && batch.records.size() < kRecordTarget && pages < kMaxPages) {
            ++pages;
            logInfo(QString::fromLatin1("activity trail: fetching"),
                    {{QString::fromLatin1("cursor"),
                      batch.cursor.value_or(QString::fromLatin1("null"))}});
            auto call = read(batch.cursor);
            const BaseResponse<AuditTrailResponseDto> r = co_await std::move(call);
            const bool okStatus = r.statusCode && *r.statusCode >= 200 && *r.statusCode <= 299;
            // Either a true success flag or a 2xx status is enough, but data must be there too. A
            // refused page ends the batch with hasMore false, keeping the records and the cursor
            // of the pages before it.
            if ((r.success != true && !okStatus) || !r.data) {
                more = false;
                break;
            }
            const QList<ActivityDto> events = r.data->events.value_or(QList<ActivityDto>());
            for (const ActivityDto& e : events) {
                if (matches(e, type)) {
                    batch.records.append(e);
                }
            }
            // Remembered before the cursor is overwritten, for the check below that it has moved.
            const std::optional<QString> previous = batch.cursor;
            batch.cursor = r.data->cursor;
            more = r.data->hasMore.value_or(false);
            // An empty page stops this batch but leaves hasMore as the service reported it, so a
            // later fetch can go on from the new cursor.
            if (events.isEmpty()) {
                break;
            }
            // A cursor that does not move would read the same page for ever.
            if (more && batch.cursor == previous) {
                more = false;
                break;
            }
        }
    } catch (...) {
        logError(QString::fromLatin1("activity trail fetch failed"),
                 {.error = currentLoggedError()});
        // An exception drops the whole batch, including pages already read. The empty batch has
        // hasMore false, so fetch() treats the trail as finished.
        co_return Batch{};
    }
    batch.hasMore = more;
    logInfo(QString::fromLatin1("activity trail: fetched"),
            {{QString::fromLatin1("total"), QString::number(batch.records.size())},
             {QString::fromLatin1("hasMore"),
              more ? QString::fromLatin1("true") : QString::fromLatin1("false")}});
    co_return batch;
}

}  // namespace activity_trail

namespace {

// One page of the shop's trail from the audit service.
QCoro::Task<BaseResponse<AuditTrailResponseDto>> readTrailPage(std::optional<QString> cursor) {
    const auto client = getIt().get<AuditApiClient>();
    // The page size equals the batch target, so without a filter one full page of 100 dated or
    // undated records completes a batch; a narrow filter may need several pages.
    auto call = client->getAuditTrail(cursor, activity_trail::kRecordTarget);
    BaseResponse<AuditTrailResponseDto> page = co_await std::move(call);
    co_return page;
}

}  // namespace

ActivityCubit::ActivityCubit(QObject* parent) : ActivityCubit(true, parent) {}

// The shop id is read once, at construction, and later only decides whether fetch() asks the
// service at all.
ActivityCubit::ActivityCubit(bool start, QObject* parent)
    : CubitMixin<ActivityState>(ActivityState{}, parent),
      m_shopId(getIt().get<SharedPrefManager>()->getString(PrefKeys::shopId).value_or(QString())),
      m_rows(new ActivityTrailRows(this)) {
    // The rows are rebuilt only when the records change, so that a page switch or a
    // loading flag keeps the list where the user left it.
    connect(this, &ActivityCubit::stateChanged, m_rows, [this] {
        // A fingerprint of what is listed: each day, then the timestamp, resource id and action of
        // its records. A change outside these values does not rebuild the rows.
        QStringList shown;
        for (const ActivityGroup& g : state().records) {
            shown.append(g.day.toString(Qt::ISODate));
            for (const ActivityDto& r : g.records) {
                shown.append((r.timestamp ? r.timestamp->toString(Qt::ISODateWithMs) : QString()) +
                             r.resourceId.value_or(QString()) +
                             (r.action ? activityTypeValue(*r.action) : QString()));
            }
        }
        // While no day is shown, every state change sets the rows again; an empty list has no
        // position to lose.
        if (shown != m_shownRecords || m_rows->dayCount() == 0) {
            m_shownRecords = shown;
            m_rows->setDays(days());
        }
    });
    // Must follow the connect: fetch() runs at once up to its first suspension and already emits a
    // state there.
    if (start) {
        fetch();
    }
}

bool ActivityCubit::isStaff() const {
    return DataConstants::role == QStringLiteral("Staff");
}

// Without a refresh the type argument has no effect, because the filter is then the one already in
// the state.
QCoro::Task<> ActivityCubit::fetch(bool isRefresh, ActivityType type) {
    // The cubit may be destroyed while the request is under way, so the coroutine checks this
    // pointer before it touches a member again.
    QPointer<ActivityCubit> self(this);
    const quint64 generation = ++m_generation;
    // A refresh starts from a blank state, which drops the records and the cursor; only the shown
    // page is carried over.
    if (isRefresh) {
        ActivityState fresh;
        fresh.isLoading = true;
        fresh.type = type;
        fresh.curPage = state().curPage;
        emit(fresh);
    } else {
        ActivityState loading = state();
        loading.isLoading = true;
        emit(loading);
    }
    const std::optional<QString> cursor = isRefresh ? std::nullopt : state().nextCursor;
    const ActivityType filter = state().type;
    activity_trail::Batch batch;
    // With no shop id the batch stays empty with hasMore false, so the code below ends the loading
    // state and marks the trail finished.
    if (m_shopId.isEmpty()) {
        logWarn(QString::fromLatin1("activity trail: shopId is empty, skipping fetch"));
    } else {
        const activity_trail::PageReader reader = &readTrailPage;
        auto collecting = activity_trail::collect(reader, cursor, filter);
        batch = co_await std::move(collecting);
    }
    // The pointer is tested first because the other two tests read members. If a second fetch
    // raised the generation from 1 to 2, the first one finds 1 != 2 and leaves without emitting;
    // the loading flag then belongs to the second. This also keeps two fetches from the same
    // cursor from appending the same page twice.
    if (!self || isClosed() || generation != m_generation) {
        co_return;
    }
    QList<ActivityDto> all = isRefresh ? QList<ActivityDto>() : state().activities();
    all.append(batch.records);
    // The state is read again after the wait, so a page switch made meanwhile is not undone.
    ActivityState next = state();
    next.isLoading = false;
    next.records = activity_trail::groupActivities(all, DateTimeUtils::shopZone());
    next.nextCursor = batch.cursor;
    next.isFinished = !batch.hasMore;
    emit(next);
}

// Gives -1 when the current type is not among the quick filters.
int ActivityCubit::typeIndex() const {
    return static_cast<int>(activityTypeQuickFilters().indexOf(state().type));
}

// An index out of range is ignored. Choosing the filter that is already active still reloads from
// the first page.
void ActivityCubit::onSelectQuickFilter(int index) {
    const QList<ActivityType>& filters = activityTypeQuickFilters();
    if (index >= 0 && index < filters.size()) {
        onSelectActivityType(filters.at(index));
    }
}

// Staff get the notification page whatever index is asked for, and so does any index other than 1.
void ActivityCubit::onChangePage(int page) {
    ActivityState next = state();
    next.curPage =
        page == 1 && !isStaff() ? ActivityPageType::activity : ActivityPageType::notification;
    emit(next);
}

// days() makes one day per group and one card per record in the same order, so the section and
// record numbers of the rows index the state directly. A title row has record -1 and is turned
// away here.
void ActivityCubit::openRecord(int section, int record) {
    const QList<ActivityGroup>& groups = state().records;
    if (section < 0 || section >= groups.size() || record < 0 ||
        record >= groups.at(section).records.size()) {
        return;
    }
    openAppointmentDetail(groups.at(section).records.at(record).resourceId.value_or(QString()));
}

void ActivityCubit::onVisibilityChanged(bool visible) {
    if (!visible) {
        return;
    }
    QPointer<ActivityCubit> self(this);
    // The passcode answer may come after the cubit is gone, hence the guarded pointer. The signal
    // is sent only when the value really changes.
    const auto set = [self](bool allowed) {
        if (self && self->m_allowed != allowed) {
            self->m_allowed = allowed;
            Q_EMIT self->allowedChanged();
        }
    };
    StaffPasscodeToAction::verifyPasscode([set] { set(true); }, StaffPermissionType::accessActivity,
                                          [set] { set(false); }, this);
}

void ActivityCubit::afterFirstFrame() {
    if (!isStaff()) {
        return;
    }
    // Without a navigator or a root scope the refresh is skipped.
    if (AppNavigator* navigator = navigatorKey(); navigator && navigator->rootScope()) {
        navigator->rootScope()->notificationCubit()->fetch(true);
    }
}

QList<ActivityTrailDay> ActivityCubit::days() const {
    const QTimeZone zone = DateTimeUtils::shopZone();
    // A day set through setToday() takes precedence over the clock, which makes the expanded day
    // predictable.
    const QDate today = m_today.value_or(QDateTime::currentDateTimeUtc().toTimeZone(zone).date());
    // A fixed English locale keeps titles and times independent of the system language: 14:05
    // reads "02:05 PM".
    const QLocale english(QLocale::English);
    QList<ActivityTrailDay> out;
    for (const ActivityGroup& g : state().records) {
        QList<ActivityTrailCard> cards;
        for (const ActivityDto& r : g.records) {
            QString icon;
            // Titles other than Create and Edit share the cancel icon; a missing action or the
            // type all leaves the icon empty.
            if (r.action && *r.action != ActivityType::all) {
                const QString t = activityTypeTitle(*r.action);
                icon = t == QLatin1String("Create")
                           ? QStringLiteral("assets/icons/ic_work_sheet.svg")
                       : t == QLatin1String("Edit")
                           ? QStringLiteral("assets/icons/ic_edit_3.svg")
                           : QStringLiteral("assets/icons/ic_round-cancel.svg");
            }
            // Names and descriptions come from outside: escaped before rich text.
            const QString actor = r.actorDisplayName().value_or(QString());
            // The bold tags go around the name after it is escaped; escaping the joined text would
            // show the tags themselves. An empty name adds no tags.
            cards.append(ActivityTrailCard{
                icon,
                r.timestamp ? english.toString(r.timestamp->toTimeZone(zone).time(),
                                               QStringLiteral("hh:mm AP"))
                            : QString(),
                r.bookingId().value_or(QString()),
                (actor.isEmpty()
                     ? QString()
                     : QStringLiteral("<b>") + actor.toHtmlEscaped() + QStringLiteral("</b> ")) +
                    r.describeActivity().toHtmlEscaped(),
                QVariant::fromValue(r.computedDiffs()),
            });
        }
        // The title includes the year because the rows use it as the key for remembering which
        // days were expanded.
        out.append(ActivityTrailDay{english.toString(g.day, QStringLiteral("ddd MMM dd yyyy")),
                                    g.day == today, std::move(cards)});
    }
    return out;
}
