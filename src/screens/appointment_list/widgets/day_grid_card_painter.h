#pragma once

#include <QtQml/qqmlregistration.h>

#include "screens/appointment_list/widgets/day_grid_viewport_painter.h"

// Paints the day grid's cards that are too narrow for their texts (an overlap group of a
// dozen gives each a few pixels) in one item over the viewport, as their delegates would
// draw them: the strip colour, the body 2 below its top, the selected card's grey border.
// Placed at the viewport inside the grid's content; it repaints as the view scrolls.
// Assistive technology sees the cards in view as its children (PaintedCardsAccessible).
class DayGridCardPainter : public DayGridViewportPainter {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit DayGridCardPainter(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

protected:
    void watch(DayGridModel& model) override;
};
