/*
 * Keeps the range of slots picked in one column and reshapes it from two sides. The pointer starts
 * it with onSelectedTime and stretches it with onDragging, while bus events reach moveStart and
 * setLength, which do nothing as long as the range is empty. Each change is emitted as a whole new
 * state.
 */
#include "screens/appointment/cubit/pick_time_to_creating_apt_cubit.h"

#include <QSet>
#include <algorithm>

#include "constants/data_constants.h"
#include "core/events/ui_events.h"
#include "utils/app_clock.h"
#include "utils/haptics.h"

namespace {

void sortSlots(QList<DragItem>& slots) {
    std::stable_sort(slots.begin(), slots.end(),
                     [](const DragItem& a, const DragItem& b) { return a.id < b.id; });
}

}  // namespace

// The last pulse starts far in the past so that the first drag step is felt at once.
PickTimeToCreatingAptCubit::PickTimeToCreatingAptCubit(QObject* parent)
    : CubitMixin<PickTimeToCreatingAptState>(PickTimeToCreatingAptState{}, parent),
      m_lastPulse(QDate(2000, 1, 1), QTime(0, 0)) {
    EventBus& bus = EventBusManager::eventBus();
    m_subscriptions.push_back(bus.on<UpdateTheBlockSelectedTime>(
        this, [this](const UpdateTheBlockSelectedTime& e) { setLength(e.totalTime); }));
    m_subscriptions.push_back(bus.on<UpdateTheBlockSelectedStartTime>(
        this, [this](const UpdateTheBlockSelectedStartTime& e) { moveStart(e.hour, e.minute); }));
}

// The bus callbacks capture this, so they are cancelled on closing and cannot reach a closed
// cubit.
void PickTimeToCreatingAptCubit::onClose() {
    for (EventBus::Subscription& s : m_subscriptions) {
        s.cancel();
    }
}

void PickTimeToCreatingAptCubit::pulse() {
    const QDateTime now = AppClock::now();
    // Limits the vibration to one per 100 ms, as drag steps can arrive much faster.
    if (m_lastPulse.msecsTo(now) > 100) {
        Haptics::heavyImpact();
        m_lastPulse = now;
    }
}

void PickTimeToCreatingAptCubit::onSelectedTime(DragItem slot, const QString& staffId) {
    if (DataConstants::isReadOnly()) {
        return;
    }
    emit(PickTimeToCreatingAptState{staffId, {slot}});
}

void PickTimeToCreatingAptCubit::onDragging(DragItem slot) {
    pulse();
    QList<DragItem> slots = state().selectedSlots;
    if (!slots.contains(slot)) {
        // The range grows only towards later slots, so a pointer before its start begins it anew:
        // 10 to 12 with slot 8 becomes just 8.
        if (slots.isEmpty() || slot.id < slots.first().id) {
            slots = {slot};
        } else {
            // Refilled from the first slot, since a quick pointer can skip some: from 10 straight
            // to 13 gives 10, 11, 12, 13.
            const int first = slots.first().id;
            slots.clear();
            for (int i = first; i <= slot.id; ++i) {
                slots.append(DragItem{i});
            }
        }
    } else {
        // Without this the cut below would empty a range of one slot.
        if (slots.size() == 1) {
            return;
        }
        // The cut drops the slot under the pointer as well: 10 to 14 with slot 12 leaves 10 and
        // 11.
        slots = slots.mid(0, slots.indexOf(slot));
    }
    QSet<int> seen;
    slots.removeIf([&seen](const DragItem& d) {
        if (seen.contains(d.id)) {
            return true;
        }
        seen.insert(d.id);
        return false;
    });
    emit(state().copyWith(slots));
}

void PickTimeToCreatingAptCubit::clear() {
    emit(PickTimeToCreatingAptState{});
}

void PickTimeToCreatingAptCubit::moveStart(int hour, int minute) {
    if (hour < 6 || state().selectedSlots.isEmpty()) {
        return;
    }
    QList<DragItem> slots = state().selectedSlots;
    sortSlots(slots);
    // Slot 0 is 06:00, so 09:30 is slot 3 * 4 + 2 = 14, and a range of 10 to 12 shifts by 4 to 14
    // to 16. Minutes round down to the quarter.
    const int shift = (hour - 6) * 4 + minute / 15 - slots.first().id;
    for (DragItem& d : slots) {
        d.id += shift;
    }
    emit(state().copyWith(slots));
}

void PickTimeToCreatingAptCubit::setLength(int minutes) {
    if (DataConstants::isReadOnly() || state().selectedSlots.isEmpty()) {
        return;
    }
    QList<DragItem> slots = state().selectedSlots;
    sortSlots(slots);
    const int length = 15 * static_cast<int>(slots.size());
    if (length < minutes) {
        // Only whole quarters count: one slot stretched to 45 minutes gains (45 - 15) / 15 = 2,
        // while 25 minutes adds none.
        const int add = (minutes - length) / 15;
        const int last = slots.last().id;
        for (int i = 1; i <= add; ++i) {
            slots.append(DragItem{last + i});
        }
    } else {
        // Takes slots off the end, so the start stays put; the cap keeps the new size from going
        // below zero.
        const qsizetype remove = std::min<qsizetype>((length - minutes) / 15, slots.size());
        slots.resize(slots.size() - remove);
    }
    emit(state().copyWith(slots));
}
