#pragma once

#include <QDateTime>
#include <vector>

#include "core/base/cubit_mixin.h"
#include "core/events/event_bus.h"
#include "screens/appointment/cubit/drag_item.h"

// The empty range being picked in one column for a new booking or blocked time.
struct PickTimeToCreatingAptState {
    std::optional<QString> staffId;
    QList<DragItem> selectedSlots;

    PickTimeToCreatingAptState copyWith(QList<DragItem> slots,
                                        std::optional<QString> newStaffId = std::nullopt) const {
        return {newStaffId ? newStaffId : staffId, std::move(slots)};
    }
    bool isEmpty() const { return !staffId || selectedSlots.isEmpty(); }

    friend bool operator==(const PickTimeToCreatingAptState&,
                           const PickTimeToCreatingAptState&) = default;
};

// Holds the picked range; the forms of the side panel move and stretch it through the
// bus (UpdateTheBlockSelectedStartTime, UpdateTheBlockSelectedTime).
class PickTimeToCreatingAptCubit : public CubitMixin<PickTimeToCreatingAptState> {
    Q_OBJECT
public:
    explicit PickTimeToCreatingAptCubit(QObject* parent = nullptr);

    // Starts a range of one slot in the column (nothing for a read-only user).
    void onSelectedTime(DragItem slot, const QString& staffId);
    // Grows or shrinks the range to the slot under the pointer.
    void onDragging(DragItem slot);
    void clear();

protected:
    void onClose() override;

private:
    void pulse();
    void moveStart(int hour, int minute);
    void setLength(int minutes);

    std::vector<EventBus::Subscription> m_subscriptions;
    QDateTime m_lastPulse;
};
