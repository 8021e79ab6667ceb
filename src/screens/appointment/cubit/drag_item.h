#pragma once

#include <QList>
#include <QString>

// One quarter-hour slot of a day-grid column: slot n starts at 06:00 + 15 n minutes.
// Equal by slot number alone.
struct DragItem {
    int id = 0;

    DragItem copyWith(int newId) const { return DragItem{newId}; }
    // (hour value, quarter): hour value floor(id / 4) + 5, quarter id mod 4.
    std::pair<int, int> getTime() const;
    QString toString() const { return QStringLiteral("DragItem{id: %1}").arg(id); }

    friend bool operator==(const DragItem& a, const DragItem& b) { return a.id == b.id; }

    static constexpr int kSlotsPerColumn = 76;
    // The 76 slots of a column, made once per process and shared by every column.
    static const QList<DragItem>& columnSlots();
};

// The four sides of a picked range.
enum class DragDirectionType { left, right, top, bottom };

// One column's slots, or one appointment's slots in its column.
struct StaffItem {
    int staffIndex = 0;
    QString staffId;
    std::optional<QString> aptItemId;
    std::optional<int> aptIndex;
    QList<DragItem> slots;

    StaffItem copyWith(QList<DragItem> newSlots, std::optional<QString> newStaffId = std::nullopt,
                       std::optional<int> newStaffIndex = std::nullopt) const;

    friend bool operator==(const StaffItem&, const StaffItem&) = default;
};
