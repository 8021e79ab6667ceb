/*
 * Maps slot numbers to hour and quarter, supplies the shared slot list of a column, and copies a
 * column or booking entry with new slots.
 */
#include "screens/appointment/cubit/drag_item.h"

std::pair<int, int> DragItem::getTime() const {
    // Rounds down for negative ids too, where plain division would round towards zero: id 9 gives
    // {7, 1} and id -1 gives {4, 3}.
    const int hour = (id >= 0 ? id / 4 : -((-id + 3) / 4)) + 5;
    const int quarter = ((id % 4) + 4) % 4;
    return {hour, quarter};
}

const QList<DragItem>& DragItem::columnSlots() {
    static const QList<DragItem> slots = [] {
        QList<DragItem> out;
        out.reserve(kSlotsPerColumn);
        for (int i = 0; i < kSlotsPerColumn; ++i) {
            out.append(DragItem{i});
        }
        return out;
    }();
    return slots;
}

StaffItem StaffItem::copyWith(QList<DragItem> newSlots, std::optional<QString> newStaffId,
                              std::optional<int> newStaffIndex) const {
    StaffItem copy = *this;
    copy.slots = std::move(newSlots);
    if (newStaffId) {
        copy.staffId = *newStaffId;
    }
    if (newStaffIndex) {
        copy.staffIndex = *newStaffIndex;
    }
    return copy;
}
