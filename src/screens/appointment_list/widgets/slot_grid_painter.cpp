#include "screens/appointment_list/widgets/slot_grid_painter.h"

#include <QPainter>
#include <algorithm>

#include "screens/appointment/cubit/drag_item.h"
#include "screens/appointment_list/widgets/day_grid_model.h"

SlotGridPainter::SlotGridPainter(QQuickItem* parent) : QQuickPaintedItem(parent) {
    const auto repaint = [this] { update(); };
    connect(this, &QQuickItem::xChanged, this, repaint);
    connect(this, &QQuickItem::yChanged, this, repaint);
}

void SlotGridPainter::setModel(DayGridModel* model) {
    if (m_model == model) {
        return;
    }
    if (m_model) {
        disconnect(m_model, nullptr, this, nullptr);
    }
    m_model = model;
    if (m_model) {
        connect(m_model, &DayGridModel::layoutChanged, this, [this] { update(); });
        connect(m_model, &DayGridModel::availabilityChanged, this, [this] { update(); });
    }
    Q_EMIT modelChanged();
    update();
}

void SlotGridPainter::paint(QPainter* p) {
    if (!m_model) {
        return;
    }
    const double w = m_model->columnWidth();
    const double h = DayGridModel::kSlotHeight;
    const int columns = m_model->columnCount();
    const QColor line(0xFFDDDDDD);
    QPen dotted(line, 1, Qt::CustomDashLine);
    dotted.setDashPattern({2, 3});
    // Grid pixels: this item stands at the viewport; only the slots in view are painted.
    p->translate(-x(), -y());
    const int firstColumn = std::max(0, static_cast<int>(x() / w));
    const int lastColumn = std::min(columns - 1, static_cast<int>((x() + width()) / w));
    const int firstSlot = std::max(0, static_cast<int>(y() / h));
    const int lastSlot =
        std::min(DragItem::kSlotsPerColumn - 1, static_cast<int>((y() + height()) / h));
    for (int c = firstColumn; c <= lastColumn; ++c) {
        const double left = c * w;
        for (int n = firstSlot; n <= lastSlot; ++n) {
            const double top = n * h;
            const bool endsHour = (n + 1) % 4 == 0;
            if (m_model->available(c, n)) {
                p->setPen(endsHour ? QPen(line, 1) : dotted);
                p->drawLine(QPointF(left, top + h - 0.5), QPointF(left + w, top + h - 0.5));
            } else {
                p->fillRect(QRectF(left, top, w, h), QColor(0xFFF0F0F0));
                p->setPen(QPen(QColor(0xFFE0E0E0), 1));
                p->drawLine(QPointF(left + 0.5, top), QPointF(left + 0.5, top + h));
                p->setPen(QPen(endsHour ? line : QColor(0xFFEBEBEB), 1));
                p->drawLine(QPointF(left, top + h - 0.5), QPointF(left + w, top + h - 0.5));
            }
        }
        p->setPen(QPen(line, 1));
        p->drawLine(QPointF(left + 0.5, 0), QPointF(left + 0.5, DragItem::kSlotsPerColumn * h));
    }
}
