// The grid's columns: staff columns, "Anyone" lanes and overlap clusters.
#include <QTime>
#include <algorithm>
#include <utility>

#include "constants/data_constants.h"
#include "models/shop/shop_model.h"
#include "screens/appointment_list/cubits/appointment_list_cubit.h"
#include "screens/appointment_list/repositories/staff_repo.h"
#include "utils/date_time_utils.h"

namespace {

bool hasText(const std::optional<QString>& v) {
    return v && !v->isEmpty();
}

// Minutes since midnight, with a missing part counted as 0: 9:30 gives 570.
int minutesOf(const std::optional<int>& h, const std::optional<int>& m) {
    return h.value_or(0) * 60 + m.value_or(0);
}

// Builds a list that most often equals an earlier one (a column or a customer's bookings
// after a merge elsewhere): while the appended bookings match the earlier list nothing is
// copied, and an equal result is the earlier list itself, so an unchanged list keeps its
// list object.
class ReusingList {
public:
    explicit ReusingList(QList<AppointmentModel> earlier = {}) : m_earlier(std::move(earlier)) {}

    // With an earlier list A, B, C and the appends A, B, D, the first two only raise m_matched; D
    // then copies A and B into m_built and is added after them. Once diverged, nothing is compared
    // any more.
    void append(const AppointmentModel& a) {
        if (!m_diverged) {
            if (m_matched < m_earlier.size() && m_earlier[m_matched] == a) {
                ++m_matched;
                return;
            }
            m_diverged = true;
            // Most often the list ends the size it was: room for that and one more.
            m_built.reserve(m_earlier.size() + 1);
            for (qsizetype i = 0; i < m_matched; ++i) {
                m_built.append(m_earlier[i]);
            }
        }
        m_built.append(a);
    }

    // A list built from nothing grew in steps: the room it did not fill is given back,
    // as the list lives as long as its day is shown.
    QList<AppointmentModel> take() {
        if (m_diverged) {
            if (m_built.capacity() - m_built.size() > m_built.size() / 8) {
                m_built.squeeze();
            }
            return m_built;
        }
        // Nothing differed, but the appends may have stopped early: A, B against an earlier A, B,
        // C gives a new list of the first two.
        return m_matched == m_earlier.size() ? m_earlier : m_earlier.first(m_matched);
    }

private:
    QList<AppointmentModel> m_earlier;
    QList<AppointmentModel> m_built;
    qsizetype m_matched = 0;
    bool m_diverged = false;
};

}  // namespace

bool AppointmentListCubit::isAnyoneBooking(const AppointmentModel& apt) {
    // Compared without making an upper-case copy: it runs for every booking of a merge.
    return apt.metadata && apt.metadata->label &&
           apt.metadata->label->compare(QLatin1String("ANYONE"), Qt::CaseInsensitive) == 0;
}

// Ranges are half-open: 9:00 to 10:00 and 10:00 to 11:00 don't overlap. A booking that lacks a
// start or an end overlaps nothing.
bool AppointmentListCubit::isOverlapping(const AppointmentModel& a, const AppointmentModel& b) {
    const auto as = a.fDate();
    const auto ae = a.tDate();
    const auto bs = b.fDate();
    const auto be = b.tDate();
    if (!as || !ae || !bs || !be) {
        return false;
    }
    return *as < *be && *bs < *ae;
}

// Puts each booking into the first lane where it clashes with nothing, opening a lane when none
// fits. For 9:00-10:00, 9:30-10:30 and 10:00-11:00 the second opens lane two and the third returns
// to lane one. A whole lane is checked, not just its last booking, because the input need not be
// sorted by time.
QList<QList<AppointmentModel>> AppointmentListCubit::groupNonOverlappingRanges(
    const QList<AppointmentModel>& bookings) {
    QList<QList<AppointmentModel>> lanes;
    for (const AppointmentModel& b : bookings) {
        bool placed = false;
        for (QList<AppointmentModel>& lane : lanes) {
            const bool clash =
                std::any_of(lane.cbegin(), lane.cend(),
                            [&b](const AppointmentModel& o) { return isOverlapping(b, o); });
            if (!clash) {
                lane.append(b);
                placed = true;
                break;
            }
        }
        if (!placed) {
            lanes.append({b});
        }
    }
    return lanes;
}

// Builds the column for one lane, with hours that span the staff's: members working 9 to 17 and 11
// to 20 give 9 to 20. Only the first working-hours entry of a member is read. Without staff there
// is no column.
std::optional<StaffModel> AppointmentListCubit::addAnyone(const QList<AppointmentModel>& bookings,
                                                          int lane) const {
    const QList<StaffModel>& staffs = state().staffs;
    if (staffs.isEmpty()) {
        return std::nullopt;
    }
    std::optional<const WorkingHoursModel*> earliest;
    std::optional<const WorkingHoursModel*> latest;
    for (const StaffModel& s : staffs) {
        if (!s.workingHours || s.workingHours->isEmpty()) {
            continue;
        }
        const WorkingHoursModel& h = s.workingHours->first();
        if (!earliest || minutesOf(h.startHour, h.startMinute) <
                             minutesOf((*earliest)->startHour, (*earliest)->startMinute)) {
            earliest = &h;
        }
        if (!latest || minutesOf(h.endHour, h.endMinute) >
                           minutesOf((*latest)->endHour, (*latest)->endMinute)) {
            latest = &h;
        }
    }
    WorkingHoursModel hours;
    const StaffModel& first = staffs.first();
    if (first.workingHours && !first.workingHours->isEmpty()) {
        hours.date = first.workingHours->first().date;
    }
    // The first member with hours sets both pointers, so testing one is enough to read the other.
    // They point into the state's staff list, which must stay in place until here.
    if (earliest) {
        hours.startHour = (*earliest)->startHour.value_or(0);
        hours.startMinute = (*earliest)->startMinute.value_or(0);
        hours.endHour = (*latest)->endHour.value_or(0);
        hours.endMinute = (*latest)->endMinute.value_or(0);
    }
    hours.enabled = true;
    StaffModel anyone = StaffModel::genAnyone(lane);
    anyone.appointments = bookings;
    anyone.workingHours = QList<WorkingHoursModel>{hours};
    return anyone;
}

// Reads the index that fillColumns builds: the selected day's bookings, or those of all visible
// days on the staff side. An unknown customer gives an empty list.
QList<AppointmentModel> AppointmentListCubit::aptsOfCustomer(
    const std::optional<QString>& customerId) const {
    if (!customerId) {
        return {};
    }
    return m_aptsByCustomer.value(*customerId);
}

std::optional<QString> AppointmentListCubit::customerOf(const AppointmentModel& apt) {
    return apt.customerId ? apt.customerId
                          : (apt.metadata ? apt.metadata->customerId : std::nullopt);
}

QList<AppointmentModel> AppointmentListCubit::customerDayOf(const AppointmentModel& apt) const {
    QList<AppointmentModel> out = aptsOfCustomerOf(apt);
    const QDate day = DateTimeUtils::strToDateWithTz(apt.fromDate.value_or(QString())).date();
    // The index can span several days on the staff side, so other days are removed here. This
    // works on a local copy and leaves the index as it is.
    out.removeIf([&day](const AppointmentModel& a) {
        return DateTimeUtils::strToDateWithTz(a.fromDate.value_or(QString())).date() != day;
    });
    return out;
}

// Passing no change rebuilds every column. The state is published only if the columns came out
// different.
void AppointmentListCubit::filterAppointment() {
    if (isClosed()) {
        return;
    }
    AppointmentListState next = state();
    if (fillColumns(next, nullptr)) {
        publish(std::move(next));
    }
}

// Sorts the day's bookings into columns and the customer index, reusing earlier lists where the
// content is equal. Returns whether `next` was altered, but the index and the m_columns fields are
// updated even when it returns false. `next` is written only at the end, because `st` and the
// pointers in `previous` read from it until then.
bool AppointmentListCubit::fillColumns(AppointmentListState& next, const ColumnChange* change) {
    // Read through a const view: a non-const walk would detach (copy) the lists.
    const AppointmentListState& st = next;
    const bool staffSide = isStaffSide();
    QList<StaffModel> members;
    members.reserve(st.staffs.size());
    // Earlier "Anyone" lanes are left out, as they are made again below; kept here, they would
    // pile up with each call.
    for (const StaffModel& s : st.staffs) {
        if (!StaffRepo::isAnyoneId(s.id)) {
            members.append(s);
        }
    }
    bool lanesWanted = false;
    if (!staffSide && DataConstants::shopData.metadata) {
        lanesWanted = DataConstants::shopData.metadata->isEnableAnyoneColumns.value_or(false);
    }
    const QString dayKey = staffSide ? QString() : dayKeyFor(selectedDay());
    // A change is only applied to the columns it was measured against: the same day,
    // lanes and members as when they were last set.
    if (change && (staffSide || dayKey != m_columnsDay || lanesWanted != m_columnsLanes ||
                   !st.staffs.isSharedWith(m_columnsSet))) {
        // Without a change everything is rebuilt. The member test asks for the very same list
        // object, not equal content, so a staff list replaced elsewhere also ends up here.
        change = nullptr;
    }
    // Tells whether the lists of this id are to be read again; `which` picks the change's staff or
    // customer set. It copies `change`, so it has to come after the reset above.
    const auto rebuilt = [change](const QString& id, const QSet<QString> ColumnChange::*which) {
        return !change || (change->*which).contains(id);
    };
    // Empties the index but keeps the old lists at hand, both for reuse and to restore the
    // customers a change doesn't name.
    const QHash<QString, QList<AppointmentModel>> customersBefore =
        std::exchange(m_aptsByCustomer, {});

    QList<AppointmentModel> source;
    if (staffSide) {
        for (auto it = st.visibleDays.cbegin(); it != st.visibleDays.cend(); ++it) {
            source.append(it.value());
        }
    } else {
        source = st.visibleDays.value(dayKey);
    }
    // Previous columns by staff id, so an unchanged column keeps its list object.
    QHash<QString, const StaffModel*> previous;
    for (const StaffModel& s : st.staffs) {
        if (const auto id = s.staffId()) {
            previous.insert(*id, &s);
        }
    }
    // A member who had no column before gets an empty list.
    const auto previousList = [&previous](const QString& id) {
        const StaffModel* old = previous.value(id);
        return old ? old->appointments.value_or(QList<AppointmentModel>{})
                   : QList<AppointmentModel>{};
    };
    QList<AppointmentModel> anyoneBookings;
    QHash<QString, ReusingList> providerLists;
    QHash<QString, ReusingList> customerLists;
    for (const AppointmentModel& a : std::as_const(source)) {
        // With lanes on, these bookings go to the lanes alone, whatever staff member they name.
        // Undated ones are left out, since the overlap test would let them into any lane. With
        // lanes off they are handled like other bookings.
        if (lanesWanted && isAnyoneBooking(a)) {
            if (a.hasValidDates()) {
                anyoneBookings.append(a);
            }
            continue;
        }
        if (!hasText(a.providerId)) {
            continue;
        }
        if (rebuilt(*a.providerId, &ColumnChange::providers)) {
            auto column = providerLists.find(*a.providerId);
            if (column == providerLists.end()) {
                column =
                    providerLists.insert(*a.providerId, ReusingList(previousList(*a.providerId)));
            }
            column->append(a);
        }
        const std::optional<QString> customer = customerOf(a);
        if (hasText(customer) && hasText(a.appointmentId) &&
            rebuilt(*customer, &ColumnChange::customers)) {
            auto mine = customerLists.find(*customer);
            if (mine == customerLists.end()) {
                mine =
                    customerLists.insert(*customer, ReusingList(customersBefore.value(*customer)));
            }
            mine->append(a);
        }
    }
    if (change) {
        // The customers the change names are read again; the others keep their lists.
        m_aptsByCustomer = customersBefore;
        // A customer whose last booking is gone gets no entry in customerLists, so without this
        // removal the old list would stay in the index.
        for (const QString& customer : change->customers) {
            m_aptsByCustomer.remove(customer);
        }
    }
    for (auto it = customerLists.begin(); it != customerLists.end(); ++it) {
        m_aptsByCustomer.insert(it.key(), it.value().take());
    }
    QHash<QString, QList<AppointmentModel>> byProvider;
    for (auto it = providerLists.begin(); it != providerLists.end(); ++it) {
        byProvider.insert(it.key(), it.value().take());
    }
    // Lanes are grouped afresh on every call, so this comparison is what lets an unchanged lane
    // keep its list object.
    auto reuse = [&previous](const QString& id, QList<AppointmentModel> list) {
        if (const StaffModel* old = previous.value(id);
            old && old->appointments && *old->appointments == list) {
            return *old->appointments;
        }
        return list;
    };

    QList<StaffModel> columns;
    // Lanes come before the members' columns. Their numbers count from 0 in grouping order.
    if (lanesWanted && !anyoneBookings.isEmpty()) {
        const auto lanes = groupNonOverlappingRanges(anyoneBookings);
        for (qsizetype i = 0; i < lanes.size(); ++i) {
            if (auto lane = addAnyone(lanes[i], static_cast<int>(i))) {
                lane->appointments = reuse(*lane->staffId(), *lane->appointments);
                columns.append(*lane);
            }
        }
    }
    // Each member gets a column, with an empty list when nothing is booked. Members the change
    // doesn't name keep their list without a comparison.
    for (const StaffModel& m : members) {
        const QString id = m.staffId().value_or(QString());
        QList<AppointmentModel> list = rebuilt(id, &ColumnChange::providers)
                                           ? reuse(id, byProvider.value(id))
                                           : previousList(id);
        columns.append(m.copyWith([&list](StaffModel& c) { c.appointments = list; }));
    }

    // Stored before the early return, since the next change is measured against this call even
    // when it altered nothing.
    m_columnsDay = dayKey;
    m_columnsLanes = lanesWanted;
    if (columns == st.staffs) {
        // The state's own list is remembered, not the equal `columns`: the next call tests for the
        // same object, and a mere equal would force a full rebuild.
        m_columnsSet = st.staffs;
        return false;
    }

    QHash<QString, QList<AppointmentModel>> byStaffDay;
    if (staffSide) {
        for (const StaffModel& c : columns) {
            const QString id = c.staffId().value_or(QString());
            for (const AppointmentModel& a : c.appointments.value_or(QList<AppointmentModel>{})) {
                // On the staff side a column spans several days, so it is split by staff id and
                // day. Bookings without a day key are left out of the split.
                if (const auto key = aptDayKey(a)) {
                    byStaffDay[id + QLatin1Char('|') + *key].append(a);
                }
            }
        }
        // Keep a day's list object while its content is unchanged.
        for (auto it = byStaffDay.begin(); it != byStaffDay.end(); ++it) {
            const auto old = st.aptsByStaffDay.constFind(it.key());
            if (old != st.aptsByStaffDay.constEnd() && *old == it.value()) {
                it.value() = *old;
            }
        }
    } else {
        // Here a column holds a single day, so its list is entered whole, and members without
        // bookings get an empty entry.
        for (const StaffModel& c : columns) {
            const QString key = c.staffId().value_or(QString()) + QLatin1Char('|') + dayKey;
            byStaffDay.insert(key, c.appointments.value_or(QList<AppointmentModel>{}));
        }
    }
    next.staffs = columns;
    next.aptsByStaffDay = byStaffDay;
    m_columnsSet = columns;
    return true;
}

// Splits bookings into runs linked by overlap, by sweeping them in start order. With 9:00-10:00,
// 9:30-11:00, 10:30-11:00 and 11:00-12:00, the third joins through the second though it misses the
// first, and the fourth starts a new cluster because 11:00 is not before 11:00.
QList<AppointmentListCubit::Cluster> AppointmentListCubit::computeOverlapGroups(
    const QList<AppointmentModel>& apts) {
    struct Entry {
        const AppointmentModel* apt;
        QDateTime start;
    };
    std::vector<Entry> entries;
    entries.reserve(apts.size());
    for (const AppointmentModel& a : apts) {
        const auto s = a.fDate();
        // The end date only has to be present; the length used below comes from getDuration, in
        // minutes.
        if (s && a.toDate) {
            entries.push_back({&a, *s});
        }
    }
    QList<Cluster> out;
    if (entries.empty()) {
        return out;
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& x, const Entry& y) { return x.start < y.start; });
    auto endOf = [](const Entry& e) { return e.start.addSecs(qint64(e.apt->getDuration()) * 60); };
    Cluster current{*entries.front().apt};
    QDateTime clusterEnd = endOf(entries.front());
    for (size_t i = 1; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        if (e.start < clusterEnd) {
            current.append(*e.apt);
            // The later end is kept, so a short booking inside a long one doesn't close the
            // cluster early: 9:00-12:00 followed by 9:30-10:00 still ends at 12:00.
            clusterEnd = std::max(clusterEnd, endOf(e));
        } else {
            out.append(current);
            current = Cluster{*e.apt};
            clusterEnd = endOf(e);
        }
    }
    // The loop stores a cluster only when the next one begins, so the last is added here.
    out.append(current);
    return out;
}

// Computes the clusters of a staff member's day once and then answers from the cache. A hit is
// returned without a look at the current columns, so the cache must be emptied whenever bookings
// change.
QList<AppointmentListCubit::Cluster> AppointmentListCubit::getOverlapGroups(
    const std::optional<QString>& staffId, const QDateTime& date) {
    const QString key = staffId.value_or(QString()) + QLatin1Char('|') + dayKeyFor(date);
    if (auto it = m_overlapGroupsCache.constFind(key); it != m_overlapGroupsCache.constEnd()) {
        return *it;
    }
    QList<Cluster> groups;
    if (const auto column = state().getStaff(staffId)) {
        groups = computeOverlapGroups(column->getAptListOnDate(date));
    }
    // Empty results are stored too, also for a staff id without a column, which then stays empty
    // until the entry is removed.
    m_overlapGroupsCache.insert(key, groups);
    return groups;
}
