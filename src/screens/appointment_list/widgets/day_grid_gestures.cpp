/*
 * Turns pointer reports into taps, picks and card moves with one mode at a time. press() chooses
 * the mode, a timer may turn a pressed card into a lifted one, move() passes on changes of slot,
 * and release() or cancel() goes back to Idle before running the step that ends the gesture.
 * Columns are reached only through GestureColumns, so the same logic serves other column layouts.
 * The pick and the dragged card live in their cubits; kept here are the press, the last slot
 * reported and a hover count that spans the steps of a gesture. A card move ends in a coroutine
 * that waits for the user's answer.
 */
#include "screens/appointment_list/widgets/day_grid_gestures.h"

#include <QGuiApplication>
#include <QPointer>
#include <QStyleHints>

#include "constants/data_constants.h"
#include "screens/appointment/cubit/pick_time_to_creating_apt_cubit.h"
#include "screens/appointment/cubit/timeslots_cubit.h"
#include "screens/appointment_list/cubits/appointment_list_cubit.h"
#include "screens/appointment_list/cubits/modify_apt_cubit.h"
#include "screens/appointment_list/repositories/staff_repo.h"
#include "screens/appointment_list/widgets/day_grid_model.h"
#include "screens/staff_passcode_to_action/staff_passcode_to_action.h"
#include "utils/app_utils.h"
#include "utils/date_time_utils.h"
#include "utils/display_extension.h"

namespace {

// The day grid's member columns, as its model lays them out.
class DayGridColumns : public GestureColumns {
public:
    explicit DayGridColumns(DayGridModel& grid) : m_grid(grid) {}

    std::optional<Card> cardAt(double x, double y) const override {
        const auto hit = m_grid.cardAt(x, y);
        return hit ? std::optional<Card>(Card{hit->aptId, hit->staffId}) : std::nullopt;
    }
    int columnAt(double x) const override { return m_grid.columnAt(x); }
    QString columnId(int column) const override { return m_grid.columnStaffId(column); }
    bool available(int column, int slot) const override { return m_grid.available(column, slot); }
    std::optional<AppointmentModel> appointment(const QString& columnId,
                                                const QString& aptId) const override {
        return m_grid.appointment(columnId, aptId);
    }
    QList<AppointmentModel> customerAppointments(const AppointmentModel& apt) const override {
        return m_grid.customerAppointments(apt);
    }
    ModifyAptCubit* modify() const override { return m_grid.modify(); }
    QList<StaffModel> staffs() const override { return m_grid.staffs(); }
    // Both days ignore their argument because all member columns show the one selected day.
    QDateTime pickDay(const QString&) const override { return m_grid.selectedDay(); }
    QDateTime dropDay(int) const override { return m_grid.selectedDay(); }

private:
    DayGridModel& m_grid;
};

}  // namespace

DayGridGestures::DayGridGestures(DayGridModel& grid, AppointmentListCubit& list,
                                 TimeslotsCubit& slots, PickTimeToCreatingAptCubit& pick,
                                 QObject* parent)
    : DayGridGestures(std::make_unique<DayGridColumns>(grid), nullptr, list, slots, pick, parent) {}

DayGridGestures::DayGridGestures(GestureColumns& columns, AppointmentListCubit& list,
                                 TimeslotsCubit& slots, PickTimeToCreatingAptCubit& pick,
                                 QObject* parent)
    : DayGridGestures(nullptr, &columns, list, slots, pick, parent) {}

// Exactly one of `owned` and `columns` is given by the public constructors. m_grid may bind to
// *m_ownColumns only because m_ownColumns is declared before it and so is initialised first; keep
// that order in the class.
DayGridGestures::DayGridGestures(std::unique_ptr<GestureColumns> owned, GestureColumns* columns,
                                 AppointmentListCubit& list, TimeslotsCubit& slots,
                                 PickTimeToCreatingAptCubit& pick, QObject* parent)
    : QObject(parent),
      m_ownColumns(std::move(owned)),
      m_grid(columns ? *columns : *m_ownColumns),
      m_list(list),
      m_slots(slots),
      m_pick(pick) {
    m_liftTimer.setSingleShot(true);
    m_liftTimer.setInterval(kLiftDelayMs);
    connect(&m_liftTimer, &QTimer::timeout, this, &DayGridGestures::lift);
}

DayGridGestures::~DayGridGestures() = default;

void DayGridGestures::setMode(Mode mode) {
    const bool was = holding();
    m_mode = mode;
    // Signals only when holding() itself changes: CardPressed to Lifted emits, CardPressed to Idle
    // does not. The mode is stored first, so a listener reads the new value.
    if (was != holding()) {
        Q_EMIT holdingChanged();
    }
}

bool DayGridGestures::movedFar(QPointF at) const {
    const QPointF d = at - m_pressAt;
    // Manhattan length adds both axes: with a drag distance of 10, a shift of 6 across and 4 down
    // already counts as far.
    return d.manhattanLength() >= QGuiApplication::styleHints()->startDragDistance();
}

// Tries a card first, then a free slot, then falls back to Background. Returning true tells the
// view that the pointer is held from the start, which happens only when a pick begins here; a card
// is held later, once lift() runs.
bool DayGridGestures::press(double x, double y) {
    m_liftTimer.stop();
    m_pressAt = QPointF(x, y);
    m_pointer = m_pressAt;
    m_moved = false;
    // Left empty for the whole press, so the first move() of a pick reaches hover() whichever slot
    // it is in.
    m_lastHover.reset();
    if (const auto card = m_grid.cardAt(x, y)) {
        m_pressedAptId = card->aptId;
        m_pressedStaffId = card->columnId;
        setMode(Mode::CardPressed);
        // A read-only session can still tap a card to select it; without the timer the press does
        // not become a lift.
        if (!DataConstants::isReadOnly()) {
            m_liftTimer.start();
        }
        return false;
    }
    const int column = m_grid.columnAt(x);
    const int slot = DayGridModel::slotAt(y);
    const QString staffId = m_grid.columnId(column);
    // The range checks come before available(), so it is asked only about a real column and a slot
    // from 0 to kSlotsPerColumn - 1.
    const bool freeSlot = column >= 0 && slot >= 0 && slot < DragItem::kSlotsPerColumn &&
                          !StaffRepo::isAnyoneId(staffId) && m_grid.available(column, slot);
    if (!freeSlot || DataConstants::isReadOnly()) {
        setMode(Mode::Background);
        return false;
    }
    if (!m_grid.dragPicks()) {
        // Only a tap picks here; a drag is left to the view.
        m_pressedSlot = {column, slot};
        setMode(Mode::SlotPressed);
        return false;
    }
    // A free slot: the pick starts at once, whether this becomes a tap or a drag.
    m_pick.onSelectedTime(DragItem{slot}, staffId);
    setMode(Mode::Picking);
    // Uses up the uncounted first hover: from a count of 0 this makes 1, and the next slot
    // reported makes 2 and changes the pick.
    hover(column, slot);
    return true;
}

void DayGridGestures::move(double x, double y) {
    m_pointer = QPointF(x, y);
    // m_moved stays set until the next press, so a pointer that wanders off and comes back to
    // where it started no longer counts as a tap.
    if (!m_moved && movedFar(m_pointer)) {
        m_moved = true;
        if (m_mode == Mode::CardPressed) {
            m_liftTimer.stop();  // a swipe over a card scrolls
        }
    }
    if (m_mode != Mode::Picking && m_mode != Mode::Lifted) {
        return;
    }
    const int column = m_grid.columnAt(x);
    const int slot = DayGridModel::slotAt(y);
    const std::pair<int, int> at{column, slot};
    // Pointer reports come per pixel, but hover() must run once per slot entered, since each run
    // raises the count.
    if (m_lastHover == at) {
        return;
    }
    m_lastHover = at;
    hover(column, slot);
}

void DayGridGestures::release(double x, double y) {
    m_pointer = QPointF(x, y);
    m_liftTimer.stop();
    const Mode mode = m_mode;
    // The mode is cleared before the step runs, so listeners of the signals sent by that step see
    // holding() as false and a new press can start from Idle.
    setMode(Mode::Idle);
    switch (mode) {
        case Mode::Picking:
            handOver();
            break;
        case Mode::Lifted:
            endCardDrag();
            break;
        case Mode::CardPressed:
            // The distance is measured again here because the release may be far from the press
            // without any move() reported in between.
            if (!m_moved && !movedFar(m_pointer)) {
                tapCard();
            }
            break;
        case Mode::SlotPressed:
            if (!m_moved && !movedFar(m_pointer)) {
                tapSlot();
            }
            break;
        case Mode::Background:
            if (!m_moved && !movedFar(m_pointer)) {
                tapBackground();
            }
            break;
        case Mode::Idle:
            break;
    }
}

// Ends a pick or a card drag just as release() does, but drops a pending tap: a card, slot or
// background press that turns into scrolling selects and closes nothing.
void DayGridGestures::cancel() {
    m_liftTimer.stop();
    const Mode mode = m_mode;
    setMode(Mode::Idle);
    // A pick or a card drag ends wherever the pointer went.
    if (mode == Mode::Picking) {
        handOver();
    } else if (mode == Mode::Lifted) {
        endCardDrag();
    }
}

void DayGridGestures::hover(int column, int slot) {
    if (column < 0 || slot < 0 || slot >= DragItem::kSlotsPerColumn) {
        return;  // no slot there
    }
    const QString staffId = m_grid.columnId(column);
    const bool enabled = m_grid.available(column, slot);
    if (StaffRepo::isAnyoneId(staffId) && enabled) {
        return;  // the free slots of an "Anyone" lane take no part in gestures
    }
    // Slots outside the grid and free "Anyone" slots have returned by now and do not use up the
    // first count. The count goes back to 0 when a pick is handed over or a card drag ends, not on
    // press.
    ++m_hoverCount;
    if (m_hoverCount < 2) {
        return;  // the slot under the pointer when the gesture began
    }
    // A pick that is not empty takes the slot first, available or not, and without its column.
    // Only when there is none does the slot go to the dragged card, which moves to available slots
    // alone.
    if (!m_pick.state().isEmpty()) {
        m_pick.onDragging(DragItem{slot});
    } else if (enabled) {
        m_slots.onDragging(DragItem{slot}, column, staffId);
    }
}

void DayGridGestures::lift() {
    // The mode is checked again because lift() is public and may be called when no card is
    // pressed.
    if (m_mode != Mode::CardPressed || DataConstants::isReadOnly()) {
        return;
    }
    std::optional<StaffItem> entry;
    for (const StaffItem& item : m_slots.state().appointmentsOfStaff) {
        if (item.staffId == m_pressedStaffId && item.aptItemId == m_pressedAptId) {
            entry = item;
            break;
        }
    }
    const auto apt = m_grid.appointment(m_pressedStaffId, m_pressedAptId);
    // The card may have gone from either source during the long press. Idle then makes the coming
    // release do nothing, not even a tap.
    if (!entry || !apt) {
        setMode(Mode::Idle);
        return;
    }
    // Appointment slots count from 05:00, the grid's from 06:00.
    QList<DragItem> slots;
    // Four quarters make the hour between the two origins: slot 12 is 05:00 plus 3 hours, 08:00,
    // and becomes slot 8, 06:00 plus 2 hours, also 08:00.
    for (const DragItem& s : entry->slots) {
        slots.append(DragItem{s.id - 4});
    }
    StaffItem start = entry->copyWith(slots);
    m_dragSource = start;
    m_liftedKey = m_pressedStaffId + QLatin1Char('|') + m_pressedAptId;
    // Records the slot under the pointer as already reported, so small moves inside it are ignored
    // and the hover() below is the uncounted first one.
    m_lastHover =
        std::pair<int, int>{m_grid.columnAt(m_pointer.x()), DayGridModel::slotAt(m_pointer.y())};
    // m_dragSource and m_liftedKey are set before this call, because it emits holdingChanged and
    // listeners may read liftedKey() at once.
    setMode(Mode::Lifted);
    m_slots.onStartDrag(start, *apt);
    hover(m_lastHover->first, m_lastHover->second);
}

void DayGridGestures::tapCard() {
    // Looked up at release rather than kept from the press; if the appointment has gone by then,
    // neither the selection nor the pick changes and no signal is sent.
    const auto apt = m_grid.appointment(m_pressedStaffId, m_pressedAptId);
    if (!apt) {
        return;
    }
    if (ModifyAptCubit* modify = m_grid.modify()) {
        modify->selectAppointment(*apt, m_grid.customerAppointments(*apt));
    }
    m_pick.clear();
    Q_EMIT cardTapped(m_pressedAptId);
}

void DayGridGestures::tapBackground() {
    DisplayExtension::hideSafeKeyboard();
    if (ModifyAptCubit* modify = m_grid.modify()) {
        PickTimeToCreatingAptCubit* pick = &m_pick;
        // The callback may be kept and run later, so the QPointer tells whether the pick cubit
        // still exists before the raw pointer is used.
        QPointer<QObject> alive(pick);
        std::function<void()> clear = [pick, alive] {
            if (alive) {
                pick->clear();
            }
        };
        modify->dismissModify(clear);
    }
}

void DayGridGestures::tapSlot() {
    const auto [column, slot] = m_pressedSlot;
    if (DataConstants::isReadOnly() || column < 0) {
        return;
    }
    // Goes through the same steps as a pick made by dragging, within one call: start the pick, use
    // up the first hover, hand over. The pick is thus a single quarter.
    m_pick.onSelectedTime(DragItem{slot}, m_grid.columnId(column));
    hover(column, slot);
    handOver();
}

void DayGridGestures::handOver() {
    // The busy flag stops a second hand-over started from inside selectStaff() or by a listener of
    // pickHandedOver. Each return below must clear it, or no pick could be handed over again.
    if (DataConstants::isReadOnly() || m_handOverBusy) {
        return;
    }
    m_handOverBusy = true;
    const auto& st = m_pick.state();
    const auto staff = st.isEmpty() ? std::nullopt : m_slots.getStaff(*st.staffId);
    if (!staff) {
        m_handOverBusy = false;
        return;  // the pick stays shown
    }
    // The member, start and length are taken out of the pick's state before selectStaff(), which
    // receives a callback that clears that state.
    const QString staffId = *st.staffId;
    const auto [hour, quarter] = st.selectedSlots.first().getTime();
    const QDateTime start =
        DateTimeUtils::convertPositionToTime(hour, quarter, m_grid.pickDay(staffId));
    // Both end slots count, hence the + 1: slots 8 to 11 give (11 - 8 + 1) * 15 = 60 minutes. This
    // relies on the selected slots being in ascending order.
    const int minutes = (st.selectedSlots.last().id - st.selectedSlots.first().id + 1) * 15;
    if (ModifyAptCubit* modify = m_grid.modify()) {
        PickTimeToCreatingAptCubit* pick = &m_pick;
        QPointer<QObject> alive(pick);
        std::function<void()> clear = [pick, alive] {
            if (alive) {
                pick->clear();
            }
        };
        modify->selectStaff(*staff, start, minutes, clear);
    }
    Q_EMIT pickHandedOver(staffId, start, minutes);
    m_handOverBusy = false;
    m_hoverCount = 0;
    // On a tablet the outline stays beside the booking form.
    if (!AppUtils::isTablet()) {
        m_pick.clear();
    }
}

QDateTime DayGridGestures::slotStart(int slot, int column) const {
    const auto [hour, quarter] = DragItem{slot}.getTime();
    // The proposal needs the time in the shop's zone, while handOver() passes on the plain result
    // of convertPositionToTime().
    return DateTimeUtils::dateWithTzDateTime(
        DateTimeUtils::convertPositionToTime(hour, quarter, m_grid.dropDay(column)));
}

QCoro::Task<> DayGridGestures::endCardDrag() {
    // Reset ahead of the guard, so the next gesture starts its count afresh even when this drag is
    // ignored.
    m_hoverCount = 0;
    if (DataConstants::isReadOnly() || m_rescheduleBusy) {
        co_return;
    }
    // Stays set while the dialog is open, so a further drag end returns above instead of asking
    // twice.
    m_rescheduleBusy = true;
    const auto& st = m_slots.state();
    const std::optional<StaffItem> source = m_dragSource;
    // Column ids name their member (a day column names the signed-in one).
    const QString targetId =
        st.draggingItem ? m_grid.memberId(st.draggingItem->staffId) : QString();
    const int targetColumn = st.draggingItem ? st.draggingItem->staffIndex : 0;
    const QString sourceId = source ? m_grid.memberId(source->staffId) : QString();
    const QList<DragItem> newSlots = st.draggingItem ? st.draggingItem->slots : QList<DragItem>{};
    std::optional<StaffModel> sourceStaff;
    std::optional<StaffModel> targetStaff;
    for (const StaffModel& s : m_grid.staffs()) {
        if (source && s.staffId() == sourceId && !sourceStaff) {
            sourceStaff = s;
        }
        if (s.staffId() == targetId && !targetStaff) {
            targetStaff = s;
        }
    }
    const std::optional<AppointmentModel> apt =
        source && sourceStaff
            ? m_grid.appointment(source->staffId, source->aptItemId.value_or(QString()))
            : std::nullopt;
    // With nothing valid to propose, onReschedule() still runs, as it does after an answer, and no
    // dialog is shown.
    if (newSlots.isEmpty() || !sourceStaff || !apt || targetId.isEmpty()) {
        m_slots.onReschedule();
        m_rescheduleBusy = false;
        co_return;
    }
    RescheduleProposal proposal;
    proposal.source = *sourceStaff;
    // A target is named only when the card changes member; a drop with the same member is a change
    // of time alone.
    if (targetStaff && targetStaff->staffId() != sourceStaff->staffId()) {
        proposal.target = targetStaff;
    }
    proposal.currentStart = DateTimeUtils::strToDateWithTz(apt->fromDate.value_or(QString()));
    proposal.newStart = slotStart(newSlots.first().id, targetColumn);
    const QDateTime newStart = proposal.newStart;
    Q_EMIT rescheduleProposed(ConfirmAppointmentDialog::fromText(proposal),
                              ConfirmAppointmentDialog::toText(proposal));

    // This object may be destroyed while the dialog waits. Locals survive in the coroutine, but
    // members may be touched only after `self` has been checked.
    QPointer<DayGridGestures> self(this);
    QCoro::Task<std::optional<bool>> asking = ConfirmAppointmentDialog::show(proposal);
    const std::optional<bool> notify = co_await std::move(asking);
    if (!self) {
        co_return;
    }
    m_rescheduleBusy = false;
    m_slots.onReschedule();
    // An empty answer means cancel, while false is still a yes: the move is sent without a
    // notification.
    if (!notify) {
        co_return;  // cancelled: nothing is sent
    }
    // The move is an edit of the booking: read-only sessions and the passcode gate apply.
    AppointmentListCubit* list = &m_list;
    QPointer<QObject> listAlive(list);
    const bool sendNotification = *notify;
    const AppointmentModel moved = *apt;
    // The action captures copies and a guarded list pointer, not references to this coroutine's
    // locals, so it can run after the coroutine has ended.
    DataConstants::checkReadOnlyInvoke(
        [list, listAlive, newStart, sendNotification, targetId, moved, self] {
            std::function<void()> action = [list, listAlive, newStart, sendNotification, targetId,
                                            moved] {
                if (listAlive) {
                    list->onReschedule(newStart, sendNotification, targetId, moved);
                }
            };
            StaffPasscodeToAction::verifyPasscode(
                action, StaffPermissionType::accessEditBookingDetail, {}, self.data());
        });
}
