#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickPaintedItem>

#include "screens/appointment_list/widgets/day_grid_model.h"

// Paints the day grid's cards that are too narrow for their texts (an overlap group of a
// dozen gives each a few pixels) in one item over the viewport, as their delegates would
// draw them: the strip colour, the body 2 below its top, the selected card's grey border.
// Placed at the viewport inside the grid's content; it repaints as the view scrolls.
class DayGridCardPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DayGridModel* model READ model WRITE setModel NOTIFY modelChanged)
public:
    explicit DayGridCardPainter(QQuickItem* parent = nullptr);

    DayGridModel* model() const { return m_model; }
    void setModel(DayGridModel* model);
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void modelChanged();

private:
    QPointer<DayGridModel> m_model;
};
