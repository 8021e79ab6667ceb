/*
 * Schedules a repaint when the item moves or its model is swapped.
 */
#include "screens/appointment_list/widgets/day_grid_viewport_painter.h"

DayGridViewportPainter::DayGridViewportPainter(QQuickItem* parent) : QQuickPaintedItem(parent) {
    const auto repaint = [this] { update(); };
    connect(this, &QQuickItem::xChanged, this, repaint);
    connect(this, &QQuickItem::yChanged, this, repaint);
}

void DayGridViewportPainter::setModel(DayGridModel* model) {
    if (m_model == model) {
        return;
    }
    if (m_model) {
        // Drops the old model's connections to this item, so its signals no longer cause repaints
        // once watch() has connected the new one.
        disconnect(m_model, nullptr, this, nullptr);
    }
    m_model = model;
    if (m_model) {
        watch(*m_model);
    }
    Q_EMIT modelChanged();
    update();
}
