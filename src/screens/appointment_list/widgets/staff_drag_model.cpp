/*
 * Lets the shared gesture code work on the staff pager's three-day pages. press() records the page
 * and starts the gesture; the GestureColumns overrides then answer for that page, treating its
 * three columns as three days of one staff member. The lifted card and its badge are not stored
 * but built from the slots cubit's state on each read, and each state change of that cubit emits
 * liftedChanged so that the view reads them again.
 */
#include "screens/appointment_list/widgets/staff_drag_model.h"

#include <algorithm>

#include "screens/appointment/cubit/timeslots_cubit.h"
#include "screens/appointment_list/cubits/appointment_list_cubit.h"
#include "screens/appointment_list/day_of_calendar_cubit.h"
#include "screens/appointment_list/widgets/day_grid_model.h"
#include "screens/appointment_list/widgets/staff_pager_model.h"
#include "utils/date_pattern.h"
#include "utils/date_time_utils.h"

StaffDragModel::StaffDragModel(StaffPagerModel& pager, AppointmentListCubit& list,
                               TimeslotsCubit& slots, PickTimeToCreatingAptCubit& pick,
                               ModifyAptCubit& modify, QObject* parent)
    : QObject(parent), m_pager(pager), m_list(list), m_slots(slots), m_modify(modify) {
    // The cast is made here because GestureColumns is a private base: inside make_unique the
    // conversion would not be accessible.
    m_gestures =
        std::make_unique<DayGridGestures>(static_cast<GestureColumns&>(*this), list, slots, pick);
    connect(&m_slots, &BaseCubit::stateChanged, this, &StaffDragModel::liftedChanged);
}

StaffDragModel::~StaffDragModel() = default;

bool StaffDragModel::press(int page, double x, double y) {
    // The page is stored before the gesture starts, because cardAt(), available() and
    // dayOfColumn() all read m_page.
    if (page != m_page) {
        m_page = page;
        Q_EMIT pageChanged();
    }
    return m_gestures->press(x, y);
}

// Reverses columnId() by trying the three names. An unknown id gives -1, for which appointment()
// finds nothing and dayOfColumn() falls back to the selected day.
int StaffDragModel::columnOfId(const QString& columnId) {
    for (int c = 0; c < 3; ++c) {
        if (tripleDateStaffIdName(static_cast<TripleDateStaffId>(c)) == columnId) {
            return c;
        }
    }
    return -1;
}

QDateTime StaffDragModel::dayOfColumn(int column) const {
    const QList<TripleDateModel>& pages = m_pager.pages();
    // Covers the time before the first press and a page index that no longer exists after the
    // pages changed. Without a day cubit the shop's current time is used.
    if (m_page < 0 || m_page >= pages.size() || column < 0) {
        const DayOfCalendarCubit* day = m_list.dayOfCalendar();
        return day ? day->state().date : DateTimeUtils::asWallClock(DateTimeUtils::shopNow());
    }
    return StaffPagerModel::dayOf(pages[m_page], column);
}

std::optional<GestureColumns::Card> StaffDragModel::cardAt(double x, double y) const {
    const QString lifted = liftedKey();
    const QList<StaffPageCard> cards = m_pager.cardsOf(m_page);
    // Later cards are drawn above earlier ones.
    for (auto it = cards.crbegin(); it != cards.crend(); ++it) {
        const StaffPageCard& c = *it;
        // The lifted card is passed over, so its old place counts as free or shows the card
        // beneath it.
        if (c.columnId + QLatin1Char('|') + c.aptId != lifted && x >= c.x && x <= c.x + c.width &&
            y >= c.y && y <= c.y + c.height) {
            return Card{c.aptId, c.columnId};
        }
    }
    return std::nullopt;
}

int StaffDragModel::columnAt(double x) const {
    const double w = m_pager.columnWidth();
    // The width is tested before it divides. With columns 100 wide, x 299 gives column 2 and x 300
    // gives -1.
    if (x < 0 || w <= 0 || x >= 3 * w) {
        return -1;
    }
    return std::min(2, static_cast<int>(x / w));
}

QString StaffDragModel::columnId(int column) const {
    return column >= 0 && column < 3 ? tripleDateStaffIdName(static_cast<TripleDateStaffId>(column))
                                     : QString();
}

bool StaffDragModel::available(int column, int slot) const {
    const auto member = m_pager.member();
    if (!member || column < 0 || column > 2 || m_page < 0 || m_page >= m_pager.pages().size()) {
        return false;
    }
    // value() also answers false for a slot outside the member's list.
    return TimeslotsCubit::availabilityOf(*member, dayOfColumn(column).date()).value(slot, false);
}

std::optional<AppointmentModel> StaffDragModel::appointment(const QString& columnId,
                                                            const QString& aptId) const {
    const int column = columnOfId(columnId);
    const auto member = m_pager.member();
    if (column < 0 || !member) {
        return std::nullopt;
    }
    // Searches one day only, the one the column has on the pressed page, so the same column id
    // leads to other appointments once another page is pressed.
    for (const AppointmentModel& a :
         m_list.state().aptsForStaffDay(member->staffId(), dayOfColumn(column))) {
        if (a.id == aptId) {
            return a;
        }
    }
    return std::nullopt;
}

QList<AppointmentModel> StaffDragModel::customerAppointments(const AppointmentModel& a) const {
    return m_list.customerDayOf(a);
}

QList<StaffModel> StaffDragModel::staffs() const {
    const auto member = m_pager.member();
    return member ? QList<StaffModel>{*member} : QList<StaffModel>{};
}

QString StaffDragModel::memberId(const QString&) const {
    // All three columns belong to the one member, so the column id plays no part.
    const auto member = m_pager.member();
    return member ? member->staffId().value_or(QString()) : QString();
}

QDateTime StaffDragModel::pickDay(const QString& columnId) const {
    return dayOfColumn(columnOfId(columnId));
}

QDateTime StaffDragModel::dropDay(int column) const {
    // Clamped so that a drop past the page's edge takes the nearest day; an unclamped -1 would
    // give the selected day instead.
    return dayOfColumn(std::clamp(column, 0, 2));
}

QString StaffDragModel::liftedKey() const {
    // The gestures' key counts only while the slots cubit has a selected appointment. Once that is
    // cleared the key is empty, and cardAt() finds the card again.
    return m_slots.state().selectedApt ? m_gestures->liftedKey() : QString();
}

QVariantMap StaffDragModel::liftedCard() const {
    const auto& st = m_slots.state();
    if (!st.selectedApt || !st.draggingItem || st.draggingItem->slots.isEmpty()) {
        return {};
    }
    const double w = m_pager.columnWidth();
    const AppointmentCard look =
        AppointmentCard::of(*st.selectedApt, customerAppointments(*st.selectedApt));
    // Slot ids count down from the top of the grid, so the first one gives the y position. With
    // columns 100 wide, staffIndex 1 puts the card at x 100 with width 98.5, the same 1.5 gap that
    // StaffPagerModel::cardsOf() leaves.
    QVariantMap out{
        {QStringLiteral("cardX"), std::clamp(st.draggingItem->staffIndex, 0, 2) * w},
        {QStringLiteral("cardY"), st.draggingItem->slots.first().id * DayGridModel::kSlotHeight},
        {QStringLiteral("cardWidth"), w - 1.5},
        {QStringLiteral("cardHeight"), look.gridHeight}};
    // With offset 0 the role numbers are the ones lookValue() takes. StaffPageModel uses the same
    // names from LookFirst on, so a page card and the lifted card share them.
    const QHash<int, QByteArray> names = AppointmentCard::lookRoleNames(0);
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        out.insert(QString::fromLatin1(it.value()), look.lookValue(it.key()));
    }
    return out;
}

QVariantList StaffDragModel::badges() const {
    const auto& drag = m_slots.state().draggingItem;
    if (!m_slots.state().selectedApt || !drag || drag->slots.isEmpty()) {
        return {};
    }
    const DragItem first = drag->slots.first();
    const auto [hour, quarter] = first.getTime();
    // The hour and quarter come from the card's first slot, the date from the column it is over.
    const QDateTime time =
        DateTimeUtils::convertPositionToTime(hour, quarter, dropDay(drag->staffIndex));
    return {QVariantMap{{QStringLiteral("y"), first.id * DayGridModel::kSlotHeight},
                        {QStringLiteral("text"), formatDatePattern(time, QStringLiteral("hh:mm"))},
                        {QStringLiteral("kind"), QStringLiteral("drag")}}};
}
