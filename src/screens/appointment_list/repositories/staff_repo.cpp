/*
 * Loads the shop's staff, merges working hours into their records and answers who works on a day.
 * m_staffs is the shared list: getStaffs or getStaffsOfStaffMode fills it, getWorkingHour replaces
 * it with a merged copy, and getStaffInDay filters it. Two sets of day keys record which days are
 * loaded or under way, so a caller can ask isWhLoadedForRange before requesting hours. Failed
 * requests leave the held list as it was.
 */
#include "screens/appointment_list/repositories/staff_repo.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <vector>

#include "constants/data_constants.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/api/review/review_api_client.h"
#include "core/base/safe_data_call.h"
#include "core/di/get_it.h"
#include "core/session/session.h"
#include "core/storage/calendar_bootstrap_cache.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "models/shop/shop_metadata_model.h"
#include "routes/app_navigator.h"
#include "routes/root_scope.h"
#include "screens/appointment_list/day_of_calendar_cubit.h"
#include "utils/date_time_utils.h"

namespace {

// Zero-padded, unlike dayCacheKeyFor. isDayLoaded and isDayInFlight compare against this form.
QString dayKey(const QDate& d) {
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

QString shopIdPref() {
    return getIt().get<SharedPrefManager>()->getString(PrefKeys::shopId).value_or(QString());
}

// The selected day of the app-wide holder; today while the navigator is not built.
QDateTime selectedDay() {
    // Goes round DayOfCalendarCubit::ins(), which throws while the navigator is missing.
    AppNavigator* navigator = navigatorKey();
    if (navigator && navigator->rootScope()) {
        return navigator->rootScope()->dayOfCalendarCubit()->state().date;
    }
    return DateTimeUtils::asWallClock(DateTimeUtils::shopNow());
}

}  // namespace

StaffRepo& StaffRepo::ins() {
    // The initialiser runs once, so the shop reset is registered once, however often ins() is
    // called.
    static StaffRepo* repo = [] {
        auto* r = new StaffRepo();  // lives for the run
        Session::current().addReset(QStringLiteral("staffRepo"), Session::Scope::Shop,
                                    Session::Stage::Caches, [] { StaffRepo::ins().clearCache(); });
        return r;
    }();
    return *repo;
}

StaffRepo::StaffRepo() = default;

// A substring test: an id such as "anyone-2" counts as well. An absent id does not.
bool StaffRepo::isAnyoneId(const std::optional<QString>& id) {
    return id && id->contains(QStringLiteral("anyone"));
}

std::optional<QDate> StaffRepo::shopDayOf(const std::optional<QString>& text) {
    if (!text || text->isEmpty()) {
        return std::nullopt;
    }
    // A bare date names the shop's day itself; an instant is read in the shop's zone.
    if (text->size() == 10) {
        const QDate day = QDate::fromString(*text, QStringLiteral("yyyy-MM-dd"));
        // Ten characters that form no valid day fall through to the zone-aware parser below.
        if (day.isValid()) {
            return day;
        }
    }
    return DateTimeUtils::strToDateWithTz(*text).date();
}

// The staff count is in the key so that a list of another length misses the cache: 5 March with
// four members ends in "-3-5-4", with five in "-3-5-5".
QString StaffRepo::dayCacheKeyFor(const QDate& day, qsizetype staffCount) {
    return QStringLiteral("%1-%2-%3-%4")
        .arg(day.year())
        .arg(day.month())
        .arg(day.day())
        .arg(staffCount);
}

// Touches the stored copy alone; m_staffs keeps serving readers until the next load replaces it.
void StaffRepo::forgetStaffs() {
    CalendarBootstrapCache::forgetStaffs(shopIdPref());
}

QCoro::Task<QList<StaffModel>> StaffRepo::getStaffs() {
    // Read before the request and captured, so the answer is stored under the shop it was asked
    // for even if the preference changes meanwhile.
    const QString shopId = shopIdPref();
    if (auto cached = CalendarBootstrapCache::readStaffsIfFresh(shopId)) {
        m_staffs = std::move(*cached);
        co_return QList<StaffModel>(m_staffs);  // a copy: the list stays held
    }
    auto client = getIt().get<PlatformPlumeoAIClient>();
    auto call1 = safe_call::run<QList<StaffModel>>(
        QPointer<QObject>(this), {}, client->getStaffs(),
        [this, shopId](QList<StaffModel> list) {
            // Keeps members whose status is absent or empty. The filtered list is what gets
            // cached, so the cached path above needs no filter.
            list.removeIf([](const StaffModel& s) { return s.status && !s.status->isEmpty(); });
            m_staffs = list;
            CalendarBootstrapCache::writeStaffs(shopId, list);
        },
        {});
    co_await std::move(call1);
    co_return QList<StaffModel>(m_staffs);  // a copy: the list stays held
}

QCoro::Task<QList<StaffModel>> StaffRepo::getStaffsOfStaffMode() {
    const QString staffId = DataConstants::staffId();
    const QString shopId = shopIdPref();
    auto client = getIt().get<ReviewApiClient>();
    auto call2 = safe_call::run<QList<StaffModel>>(
        QPointer<QObject>(this), {}, client->getDetailStaffRoleStaff(shopId, staffId),
        [this](QList<StaffModel> list) {
            // Keeps the first record of the answer. An empty answer empties the held list and
            // stores an empty staff id.
            QList<StaffModel> own;
            if (!list.isEmpty()) {
                own.append(list.first());
            }
            const QString userId =
                own.isEmpty() ? QString() : own.first().userId.value_or(QString());
            getIt().get<SharedPrefManager>()->setString(PrefKeys::staffId, userId);
            m_staffs = own;
        },
        {});
    co_await std::move(call2);
    co_return QList<StaffModel>(m_staffs);  // a copy: the list stays held
}

QList<StaffModel> StaffRepo::getStaffInDay(const QDateTime& day) {
    const QDate date = day.date();
    const QString key = dayCacheKeyFor(date, m_staffs.size());
    // There is a single entry: asking for another day overwrites it.
    if (m_dayCacheKey == key && m_dayCacheStaffs) {
        return *m_dayCacheStaffs;
    }
    QList<StaffModel> out;
    bool closed = false;
    // The first holiday entry for the day decides and later ones are ignored. One that is not
    // marked offline leaves the shop open.
    for (const WorkingHoursModel& h :
         DataConstants::shopMetdata.holidayHours.value_or(QList<WorkingHoursModel>{})) {
        if (shopDayOf(h.date) == date) {
            closed = h.offline == true;
            break;
        }
    }
    if (!closed) {
        for (const StaffModel& s : m_staffs) {
            if (isAnyoneId(s.id)) {
                out.append(s);
                continue;
            }
            // Points into the member's own hours, which stay unchanged during the loop.
            const WorkingHoursModel* entry = nullptr;
            if (s.workingHours) {
                for (const WorkingHoursModel& h : *s.workingHours) {
                    if (shopDayOf(h.date) == date) {
                        entry = &h;
                        break;
                    }
                }
            }
            // No entry for the day means the member works. Time off wins over `enabled`: an entry
            // with both set to true still leaves the member out.
            if (!entry || (entry->staffHaveTimeOff != true && entry->enabled != false)) {
                out.append(s);
            }
        }
    }
    m_dayCacheKey = key;
    m_dayCacheStaffs = out;
    return out;
}

// The arguments are taken by value because a coroutine can outlive the caller's variables once it
// suspends.
QCoro::Task<std::optional<QList<StaffWorkingHourModel>>> StaffRepo::fetchPiece(
    QDate first, QDate last, QStringList providerIds) {
    QJsonObject body{{QStringLiteral("fromDate"),
                      DateTimeUtils::getBeginInDay(QDateTime(first, QTime(0, 0), Qt::LocalTime))},
                     {QStringLiteral("toDate"),
                      DateTimeUtils::getTheEndInDay(QDateTime(last, QTime(0, 0), Qt::LocalTime))},
                     {QStringLiteral("providerIds"), QJsonArray::fromStringList(providerIds)}};
    // None when the piece failed: its days stay unloaded and are asked for again.
    std::optional<QList<StaffWorkingHourModel>> out;
    auto client = getIt().get<PlatformPlumeoAIClient>();
    // Writing to `out` by reference works because this frame stays alive until the awaited call is
    // done. An empty list still counts as an answer, unlike none.
    auto call3 = safe_call::run<QList<StaffWorkingHourModel>>(
        QPointer<QObject>(this), {}, client->getStaffWorkingHours(body),
        [&out](QList<StaffWorkingHourModel> list) { out = std::move(list); }, {});
    co_await std::move(call3);
    co_return out;
}

QCoro::Task<QList<StaffModel>> StaffRepo::getWorkingHour(
    std::optional<QDateTime> start, std::optional<QDateTime> end, std::optional<QString> staffId,
    std::function<QList<StaffModel>()> currentStaffs) {
    // One missing end discards the other too, so the range becomes the selected day alone.
    if (!start || !end) {
        start = end = selectedDay();
    }
    const QDate first = start->date();
    const QDate last = end->date();
    QStringList ownKeys;
    // Days are claimed before the first await, so isWhLoadedForRange already reports them as
    // covered. Days another call has claimed are left out of ownKeys, so this call will not
    // release them; the request still spans the whole range.
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        const QString key = dayKey(d);
        if (!m_inFlightWhDays.contains(key)) {
            m_inFlightWhDays.insert(key);
            ownKeys.append(key);
        }
    }
    // A given staffId narrows the request to that member; otherwise the ids of the whole held list
    // are sent.
    QStringList providerIds;
    if (staffId && !staffId->isEmpty()) {
        providerIds.append(*staffId);
    } else {
        for (const StaffModel& s : m_staffs) {
            providerIds.append(s.staffId().value_or(QString()));
        }
    }
    // One piece per calendar month, all requested together.
    std::vector<QCoro::Task<std::optional<QList<StaffWorkingHourModel>>>> pieces;
    std::vector<std::pair<QDate, QDate>> ranges;
    // Cuts at month ends: 20 January to 10 March gives 20–31 January, all of February and 1–10
    // March. Stepping a month on and a day back handles months of different length. A start after
    // the end gives no pieces.
    for (QDate pieceStart = first; pieceStart <= last;) {
        const QDate monthEnd =
            QDate(pieceStart.year(), pieceStart.month(), 1).addMonths(1).addDays(-1);
        const QDate pieceEnd = std::min(monthEnd, last);
        // The task begins when it is created, so the requests overlap although they are awaited
        // one by one. `ranges` must grow in step, as both are read with the same index.
        pieces.push_back(fetchPiece(pieceStart, pieceEnd, providerIds));
        ranges.emplace_back(pieceStart, pieceEnd);
        pieceStart = monthEnd.addDays(1);
    }
    QList<StaffWorkingHourModel> joined;
    QSet<QString> answeredDays;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::optional<QList<StaffWorkingHourModel>> piece = co_await std::move(pieces[i]);
        if (!piece) {
            continue;
        }
        joined.append(*piece);
        for (QDate d = ranges[i].first; d <= ranges[i].second; d = d.addDays(1)) {
            answeredDays.insert(dayKey(d));
        }
    }
    // A member asked for over two months appears in two pieces; their hours are joined under one
    // id.
    QMap<QString, QList<WorkingHoursModel>> byId;
    for (const StaffWorkingHourModel& r : joined) {
        byId[r.id.value_or(QString())].append(r.workingHours.value_or(QList<WorkingHoursModel>{}));
    }
    // Called after the awaits, so the merge works on the list as it is now and not as it was when
    // the requests left.
    QList<StaffModel> list = currentStaffs ? currentStaffs() : m_staffs;
    for (StaffModel& member : list) {
        if (isAnyoneId(member.id)) {
            continue;
        }
        QList<WorkingHoursModel> hours = member.workingHours.value_or(QList<WorkingHoursModel>{});
        // New days are kept apart during the loop, so incoming entries are matched against the old
        // hours and not against each other.
        QList<WorkingHoursModel> aside;
        for (const WorkingHoursModel& incoming : byId.value(member.staffId().value_or(QString()))) {
            // Matches the raw date text without converting it to a shop day, so the same day
            // written in two forms gives two entries.
            auto same = std::find_if(hours.begin(), hours.end(), [&](const WorkingHoursModel& h) {
                return h.date == incoming.date;
            });
            if (same != hours.end()) {
                *same = incoming;
            } else {
                aside.append(incoming);
            }
        }
        hours.append(aside);
        // Members without incoming hours pass through here as well, so their status is cleared
        // too.
        member = member.copyWith([&hours](StaffModel& m) {
            m.workingHours = hours;
            m.status.reset();
        });
    }
    m_staffs = list;
    // Only the days of the months that answered count as loaded.
    for (const QString& key : ownKeys) {
        // A claimed day leaves this set whether or not its month answered.
        m_inFlightWhDays.remove(key);
        if (answeredDays.contains(key)) {
            m_loadedWhDays.insert(key);
        }
    }
    co_return QList<StaffModel>(m_staffs);  // a copy: the list stays held
}

bool StaffRepo::isWhLoadedForRange(const QDateTime& start, const QDateTime& end) const {
    // A start after the end skips the loop and counts as loaded.
    for (QDate d = start.date(); d <= end.date(); d = d.addDays(1)) {
        const QString key = dayKey(d);
        if (!m_loadedWhDays.contains(key) && !m_inFlightWhDays.contains(key)) {
            return false;
        }
    }
    return true;
}

void StaffRepo::resetWhTracking() {
    m_loadedWhDays.clear();
    m_inFlightWhDays.clear();
}

void StaffRepo::updateAppointmentStaff(QList<StaffModel> staffs) {
    m_staffs = std::move(staffs);
    // The key holds the number of members, not their contents, so a list of the same length would
    // otherwise still hit the old entry.
    m_dayCacheKey.reset();
    m_dayCacheStaffs.reset();
}

void StaffRepo::clearCache() {
    m_staffs = {};
    m_dayCacheKey.reset();
    m_dayCacheStaffs.reset();
    // Loaded hours live inside the staff records dropped above; keeping the day marks would report
    // hours that are no longer held.
    resetWhTracking();
}
