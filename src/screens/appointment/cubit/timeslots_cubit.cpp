/*
 * Builds the columns of the day grid, the slots each booking covers and the quarters in which
 * staff are available, and holds the state of a booking being dragged. init rebuilds everything,
 * either with one column per staff member or, on the staff side, with three day columns for the
 * first member. updateColumns compares fresh data with the staff list kept from the last call and
 * replaces only what differs. A drag runs from onStartDrag through onDragging to onReschedule.
 */
#include "screens/appointment/cubit/timeslots_cubit.h"

#include <cmath>

#include "screens/appointment_list/day_of_calendar_cubit.h"
#include "screens/appointment_list/repositories/staff_repo.h"
#include "utils/app_clock.h"
#include "utils/app_utils.h"
#include "utils/date_time_utils.h"
#include "utils/haptics.h"

namespace {

// On the staff side these take the place of staff ids in the columns. init uses the array position
// as column index and tripleDay maps the ids back to dates, so the order matters.
const QString kTripleIds[3] = {QStringLiteral("staffIdYesterday"), QStringLiteral("staffIdToday"),
                               QStringLiteral("staffIdTomorrow")};

// Quarter index from 05:00 of a shop-zone time, days after `day0` adding 24 hours each.
int quarterIndex(const QDateTime& t, const QDate& day0) {
    const int minute = t.time().minute();
    const int hour = t.time().hour() + 24 * static_cast<int>(day0.daysTo(t.date()));
    // Rounds to the nearest quarter: 09:30 gives 36 + 2 - 20 = 18, and 08:53 rounds up to 32 + 4 -
    // 20 = 16, the same as 09:00. Half past midnight on the next day gives 96 + 2 - 20 = 78.
    return hour * 4 + static_cast<int>(std::round(minute / 15.0)) - 20;
}

// Whether two records cover the same slots: the same start, end and last included end.
bool sameTimes(const AppointmentModel& a, const AppointmentModel& b) {
    const auto lastEnd = [](const AppointmentModel& apt) -> std::optional<QString> {
        if (apt.metadata && apt.metadata->includedItems &&
            !apt.metadata->includedItems->isEmpty()) {
            return apt.metadata->includedItems->last().toDate;
        }
        return std::nullopt;
    };
    // These are the texts that calculateTimeslotOfApt turns into slots. If it starts to use
    // another one, that must be compared here too, or updateColumns would keep outdated slots.
    return a.fromDate == b.fromDate && a.toDate == b.toDate && lastEnd(a) == lastEnd(b);
}

}  // namespace

// An empty isStaffSide falls back to AppUtils::isStaffSide. It stays a function and is asked again
// at each use, so the side is not fixed at construction.
TimeslotsCubit::TimeslotsCubit(DayOfCalendarCubit* dayOfCalendar, std::function<bool()> isStaffSide,
                               QObject* parent)
    : CubitMixin<TimeslotsState>(TimeslotsState{}, parent),
      m_day(dayOfCalendar),
      m_isStaffSide(isStaffSide ? std::move(isStaffSide)
                                : std::function<bool()>(&AppUtils::isStaffSide)),
      m_lastPulse(QDate(2000, 1, 1), QTime(0, 0)) {}

QDate TimeslotsCubit::selectedDay() const {
    return m_day ? m_day->state().date.date() : AppClock::now().date();
}

// Month and day are padded to two digits. The availability map is searched by this exact text, so
// writing and reading must both build their keys here.
QString TimeslotsCubit::availabilityKey(const QString& staffId, const QDate& day) {
    return QStringLiteral("%1|%2-%3-%4")
        .arg(staffId)
        .arg(day.year())
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}

// Gives one flag per slot of the column. Without working hours, or without an entry for the day,
// all stay false; the "anyone" id is available throughout.
QList<bool> TimeslotsCubit::availabilityOf(const StaffModel& staff, const QDate& day) {
    QList<bool> out(DragItem::kSlotsPerColumn, false);
    if (StaffRepo::isAnyoneId(staff.id)) {
        out.fill(true);
        return out;
    }
    if (!staff.workingHours) {
        return out;
    }
    // Points into the staff's own list, which outlives the loop (a temporary from value_or
    // would not).
    const WorkingHoursModel* entry = nullptr;
    for (const WorkingHoursModel& h : *staff.workingHours) {
        // The first entry for the day wins if there are several.
        if (StaffRepo::shopDayOf(h.date) == day) {
            entry = &h;
            break;
        }
    }
    if (!entry) {
        return out;
    }
    // Missing hours count as 0. An entry without any times thus ends at hour 0, before the first
    // slot at 06:00, and opens nothing.
    const int sh = entry->startHour.value_or(0);
    const int sm = entry->startMinute.value_or(0);
    const int eh = entry->endHour.value_or(0);
    const int em = entry->endMinute.value_or(0);
    for (int n = 0; n < DragItem::kSlotsPerColumn; ++n) {
        const int h = 6 + n / 4;
        // q is the minute at which the quarter ends, from 15 to 60: slot 13 has h = 9 and q = 30,
        // so it runs from 09:15 to 09:30.
        const int q = (n % 4) * 15 + 15;
        bool ok;
        // A quarter is closed before the start only if it ends by then. With a start at 09:20,
        // slot 12 (q = 15) is closed and slot 13 (q = 30) is open, although partly before the
        // start.
        if (h < sh || (h == sh && sm >= q)) {
            ok = false;
        } else if (h < eh) {
            ok = true;
        } else if (h == eh) {
            // At the end the whole quarter must fit: with an end at 17:20, slot 44 (q = 15) is
            // open and slot 45 (q = 30) is closed.
            ok = em >= q;
        } else {
            ok = false;
        }
        out[n] = ok;
    }
    return out;
}

QList<DragItem> TimeslotsCubit::calculateTimeslotOfApt(const AppointmentModel& apt) {
    if (!apt.fromDate || !apt.fDate()) {
        return {};
    }
    const QDateTime start = DateTimeUtils::strToDateWithTz(*apt.fromDate);
    std::optional<QString> endText = apt.toDate;
    // The end of the last included item replaces toDate outright.
    if (apt.metadata && apt.metadata->includedItems && !apt.metadata->includedItems->isEmpty()) {
        endText = apt.metadata->includedItems->last().toDate;
    }
    if (!endText) {
        return {};
    }
    const QDateTime end = DateTimeUtils::strToDateWithTz(*endText);
    // An end after midnight counts on from the start's day, so such a card keeps its slots.
    const int from = quarterIndex(start, start.date());
    const int to = quarterIndex(end, start.date());
    QList<DragItem> out;
    // The end quarter is excluded: 09:00 to 09:30 gives from = 16 and to = 18, so slots 16 and 17.
    // Times that round to the same quarter, or an end before the start, give an empty list.
    for (int i = from; i < to; ++i) {
        out.append(DragItem{i});
    }
    return out;
}

// Starts from a copy of the state and clears only the grid parts, so a drag in progress and the
// selected booking survive. The staff list is stored because updateColumns, availableTime and
// getStaff work from it.
void TimeslotsCubit::init(const QList<StaffModel>& staffs,
                          std::optional<TripleDateModel> curTripleDay) {
    m_staffs = staffs;
    m_curTripleDay = curTripleDay;
    const bool staffSide = m_isStaffSide();
    TimeslotsState next = state();
    next.availability.clear();
    next.appointmentsOfStaff.clear();
    next.staffItems.clear();
    auto addApts = [&next](int index, const QString& columnId, const StaffModel& member) {
        const QList<AppointmentModel> apts =
            member.appointments.value_or(QList<AppointmentModel>{});
        for (qsizetype j = 0; j < apts.size(); ++j) {
            // aptIndex is the position in the member's own booking list, not in
            // appointmentsOfStaff.
            next.appointmentsOfStaff.append(StaffItem{
                index, columnId, apts[j].id, static_cast<int>(j), calculateTimeslotOfApt(apts[j])});
        }
    };
    if (!staffSide) {
        const QDate day = selectedDay();
        for (qsizetype i = 0; i < staffs.size(); ++i) {
            const QString id = staffs[i].staffId().value_or(QString());
            next.availability.insert(availabilityKey(id, day), availabilityOf(staffs[i], day));
            addApts(static_cast<int>(i), id, staffs[i]);
            next.staffItems.append(StaffItem{static_cast<int>(i), id, std::nullopt, std::nullopt,
                                             DragItem::columnSlots()});
        }
    } else {
        // The availability keys use the member's real id with each date, while the columns below
        // carry the ids from kTripleIds; availableTime has to translate between the two.
        if (!staffs.isEmpty() && curTripleDay) {
            const StaffModel& first = staffs.first();
            const QString id = first.staffId().value_or(QString());
            for (const QDateTime& d :
                 {curTripleDay->yesterday, curTripleDay->today, curTripleDay->tomorrow}) {
                next.availability.insert(availabilityKey(id, d.date()),
                                         availabilityOf(first, d.date()));
            }
        }
        // The three columns exist even without staff. Each one gets entries for the member's whole
        // booking list, with no split by date here.
        for (int i = 0; i < 3; ++i) {
            if (!staffs.isEmpty()) {
                addApts(i, kTripleIds[i], staffs.first());
            }
            next.staffItems.append(
                StaffItem{i, kTripleIds[i], std::nullopt, std::nullopt, DragItem::columnSlots()});
        }
    }
    emit(next);
}

bool TimeslotsCubit::updateColumns(const QList<StaffModel>& staffs) {
    // The partial update relies on column i meaning the same member before and after, so the ids
    // must match in the same order. On the staff side everything is rebuilt.
    const bool sameColumns = !m_isStaffSide() && staffs.size() == m_staffs.size() &&
                             std::equal(staffs.cbegin(), staffs.cend(), m_staffs.cbegin(),
                                        [](const StaffModel& a, const StaffModel& b) {
                                            return a.staffId() == b.staffId();
                                        });
    if (!sameColumns) {
        init(staffs);
        return true;
    }
    const QDate day = selectedDay();
    TimeslotsState next = state();
    bool availabilityChanged = false;
    // The columns whose bookings changed are replaced in a copy of the list; the others'
    // entries stay where they are.
    QList<StaffItem>& apts = next.appointmentsOfStaff;
    // Keeps the old list as it was while apts is changed: first and old index into this one, at
    // into the other.
    const QList<StaffItem> was = state().appointmentsOfStaff;
    qsizetype shift = 0;
    qsizetype old = 0;
    for (qsizetype i = 0; i < staffs.size(); ++i) {
        const StaffModel& member = staffs[i];
        const StaffModel& before = m_staffs[i];
        const QString id = member.staffId().value_or(QString());
        if (!(member.workingHours == before.workingHours) || member.id != before.id) {
            const QString key = availabilityKey(id, day);
            QList<bool> slots = availabilityOf(member, day);
            // Changed hours may still give the same flags for this day, and then no change is
            // reported.
            if (next.availability.value(key) != slots) {
                next.availability.insert(key, std::move(slots));
                availabilityChanged = true;
            }
        }
        // The old entries of this column are together, in column order.
        const qsizetype first = old;
        // This has to run before the skip below, also for unchanged columns, or old would not
        // point at the next column's entries.
        while (old < was.size() && was[old].staffIndex == static_cast<int>(i)) {
            ++old;
        }
        const QList<AppointmentModel> mine =
            member.appointments.value_or(QList<AppointmentModel>{});
        const QList<AppointmentModel> had = before.appointments.value_or(QList<AppointmentModel>{});
        // Lists that share their data are equal without a look at each booking, so that cheap test
        // comes first.
        if (mine.isSharedWith(had) || mine == had) {
            continue;
        }
        // A booking at the same place with the same times keeps its slots.
        QList<StaffItem> fresh;
        fresh.reserve(mine.size());
        for (qsizetype j = 0; j < mine.size(); ++j) {
            // Slots are reused only if an old entry exists at this position within this column's
            // run; first + j < old keeps the lookup from reaching into the next column.
            const bool same = j < had.size() && first + j < old && sameTimes(mine[j], had[j]);
            fresh.append(StaffItem{static_cast<int>(i), id, mine[j].id, static_cast<int>(j),
                                   same ? was[first + j].slots : calculateTimeslotOfApt(mine[j])});
        }
        const qsizetype count = old - first;
        // Moves the old position by what earlier columns gained or lost. If column 0 grew from 2
        // to 3 bookings, shift is 1 and column 1, once at 2, now starts at 3.
        const qsizetype at = first + shift;
        if (fresh.size() == count) {
            for (qsizetype j = 0; j < count; ++j) {
                // Compared through at(), which does not detach the list as operator[] would, so
                // equal entries cause no copy.
                if (!(apts.at(at + j) == fresh.at(j))) {
                    apts[at + j] = std::move(fresh[j]);
                }
            }
            continue;
        }
        // With a different count the old run is removed, blank entries open the new space and the
        // fresh ones are moved in.
        apts.remove(at, count);
        apts.insert(at, fresh.size(), StaffItem{});
        std::move(fresh.begin(), fresh.end(), apts.begin() + at);
        shift += fresh.size() - count;
    }
    // Stored only after the loop, which still compares against the previous list.
    m_staffs = staffs;
    emit(next);
    // Reports availability only; a change in bookings alone is emitted but returns false.
    return availabilityChanged;
}

// Gives nullopt before a triple day was set and for an id that is not one of the three columns.
std::optional<QDate> TimeslotsCubit::tripleDay(const QString& columnId) const {
    if (!m_curTripleDay) {
        return std::nullopt;
    }
    if (columnId == kTripleIds[0]) {
        return m_curTripleDay->yesterday.date();
    }
    if (columnId == kTripleIds[1]) {
        return m_curTripleDay->today.date();
    }
    if (columnId == kTripleIds[2]) {
        return m_curTripleDay->tomorrow.date();
    }
    return std::nullopt;
}

// On the staff side staffId is a column id, so it is turned into a date and the first member's
// real id is used for the key.
bool TimeslotsCubit::availableTime(const QString& staffId, int slot) const {
    QString key;
    if (m_isStaffSide()) {
        const auto day = tripleDay(staffId);
        if (m_staffs.isEmpty() || !day) {
            return false;
        }
        key = availabilityKey(m_staffs.first().staffId().value_or(QString()), *day);
    } else {
        key = availabilityKey(staffId, selectedDay());
    }
    const auto it = state().availability.constFind(key);
    // An unknown key or a slot outside the list counts as not available; negative slots must be
    // stopped before at().
    if (it == state().availability.constEnd() || slot < 0 || slot >= it->size()) {
        return false;
    }
    return it->at(slot);
}

std::optional<StaffModel> TimeslotsCubit::getStaff(const QString& staffId) const {
    // The staff side has a single member behind its three column ids, so the id passed in is not
    // compared.
    if (m_isStaffSide()) {
        return m_staffs.isEmpty() ? std::nullopt : std::optional<StaffModel>(m_staffs.first());
    }
    for (const StaffModel& s : m_staffs) {
        if (s.staffId() == staffId) {
            return s;
        }
    }
    return std::nullopt;
}

QList<AppointmentModel> TimeslotsCubit::getAppointmentsOnDateForStaffMode(
    const QDateTime& date, const QList<AppointmentModel>& apts) {
    QList<AppointmentModel> out;
    for (const AppointmentModel& a : apts) {
        // A booking belongs to the day on which it starts, so one that runs past midnight is
        // listed only there; one without a start is left out.
        if (a.fromDate && DateTimeUtils::strToDateWithTz(*a.fromDate).date() == date.date()) {
            out.append(a);
        }
    }
    return out;
}

void TimeslotsCubit::onStartDrag(const StaffItem& item, const AppointmentModel& apt) {
    m_dragStart = item;
    // The length is fixed at the start of the drag, because onDragging rebuilds the slots from it
    // at each step.
    m_dragSlotCount = static_cast<int>(item.slots.size());
    TimeslotsState next = state();
    next.draggingItem = item;
    next.selectedApt = apt;
    emit(next);
}

void TimeslotsCubit::onDragging(DragItem slot, int staffIndex, const QString& staffId) {
    // Pointer moves outside a drag are ignored; the copyWith below also needs a dragging item.
    if (!state().draggingItem) {
        return;
    }
    // The slot passed in becomes the first one: a booking of 3 slots at slot 20 covers 20 to 22.
    // copyWith keeps its booking id and index while the column changes.
    QList<DragItem> slots;
    for (int i = 0; i < m_dragSlotCount; ++i) {
        slots.append(DragItem{slot.id + i});
    }
    const QDateTime now = AppClock::now();
    if (m_lastPulse.msecsTo(now) > 100) {
        Haptics::heavyImpact();
        m_lastPulse = now;
    }
    TimeslotsState next = state();
    next.draggingItem = state().draggingItem->copyWith(slots, staffId, staffIndex);
    emit(next);
}

// Ends the drag by clearing the dragged item and the selection, after which onDragging does
// nothing until the next onStartDrag. The bookings in the grid are not touched here.
void TimeslotsCubit::onReschedule() {
    TimeslotsState next = state();
    next.draggingItem.reset();
    next.selectedApt.reset();
    emit(next);
}
