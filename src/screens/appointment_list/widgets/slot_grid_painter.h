#pragma once

#include <QtQml/qqmlregistration.h>

#include "screens/appointment_list/widgets/day_grid_viewport_painter.h"

// Paints every column's 76 slot looks (solid hour lines, dotted quarter lines, grey
// unavailable slots) in one item, instead of one delegate per slot. The item stands at the
// viewport inside the grid's content and paints what is in view (a day's whole grid would
// hold an image of several megabytes); it repaints as the view scrolls.
class SlotGridPainter : public DayGridViewportPainter {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SlotGridPainter(QQuickItem* parent = nullptr) : DayGridViewportPainter(parent) {}

    void paint(QPainter* painter) override;

protected:
    void watch(DayGridModel& model) override;
};
