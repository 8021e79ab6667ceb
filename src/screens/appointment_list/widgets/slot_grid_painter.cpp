/*
 * Draws the slot background of the day grid: fills for unavailable slots, then the quarter, hour
 * and column lines. watch() ties repaints to the model's geometry and availability signals, and
 * paint() reads both afresh, working out the columns and slots to draw from the item's own
 * position and size.
 */
#include "screens/appointment_list/widgets/slot_grid_painter.h"

#include "components/theme/theme.h"

#include <QPainter>
#include <algorithm>

#include "screens/appointment/cubit/drag_item.h"
#include "screens/appointment_list/widgets/day_grid_model.h"

void SlotGridPainter::watch(DayGridModel& model) {
    connect(&model, &DayGridModel::geometryChanged, this, [this] { update(); });
    connect(&model, &DayGridModel::availabilityChanged, this, [this] { update(); });
}

void SlotGridPainter::paint(QPainter* p) {
    if (!model()) {
        return;
    }
    const double w = model()->columnWidth();
    const double h = DayGridModel::kSlotHeight;
    const int columns = model()->columnCount();
    const QColor line(theme::rgb::gridLine);
    QPen dotted(line, 1, Qt::CustomDashLine);
    dotted.setDashPattern({2, 3});
    // Grid pixels: this item stands at the viewport; only the slots in view are painted.
    p->translate(-x(), -y());
    const int firstColumn = std::max(0, static_cast<int>(x() / w));
    const int lastColumn = std::min(columns - 1, static_cast<int>((x() + width()) / w));
    // Cutting off the fraction keeps slots that are partly in view, and the limits keep the index
    // inside the grid. If slots were 20 high, y 110 and height 200 would give slots 5 to 15.
    const int firstSlot = std::max(0, static_cast<int>(y() / h));
    const int lastSlot =
        std::min(DragItem::kSlotsPerColumn - 1, static_cast<int>((y() + height()) / h));
    for (int c = firstColumn; c <= lastColumn; ++c) {
        const double left = c * w;
        for (int n = firstSlot; n <= lastSlot; ++n) {
            const double top = n * h;
            const bool endsHour = (n + 1) % 4 == 0;
            if (model()->available(c, n)) {
                p->setPen(endsHour ? QPen(line, 1) : dotted);
                // The half pixel centres the line on the slot's last pixel row.
                p->drawLine(QPointF(left, top + h - 0.5), QPointF(left + w, top + h - 0.5));
            } else {
                p->fillRect(QRectF(left, top, w, h), QColor(theme::rgb::gridClosed));
                p->setPen(QPen(QColor(theme::rgb::gridClosedLine), 1));
                p->drawLine(QPointF(left + 0.5, top), QPointF(left + 0.5, top + h));
                p->setPen(QPen(endsHour ? line : QColor(theme::rgb::gridHalfLine), 1));
                p->drawLine(QPointF(left, top + h - 0.5), QPointF(left + w, top + h - 0.5));
            }
        }
        p->setPen(QPen(line, 1));
        // Drawn after the column's slots, or the fills of unavailable ones would cover it.
        p->drawLine(QPointF(left + 0.5, 0), QPointF(left + 0.5, DragItem::kSlotsPerColumn * h));
    }
}
