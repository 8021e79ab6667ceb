#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickPaintedItem>

#include "screens/appointment_list/widgets/day_grid_model.h"

// Paints every column's 76 slot looks (solid hour lines, dotted quarter lines, grey
// unavailable slots) in one item, instead of one delegate per slot. The item stands at the
// viewport inside the grid's content and paints what is in view (a day's whole grid would
// hold an image of several megabytes); it repaints as the view scrolls.
class SlotGridPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DayGridModel* model READ model WRITE setModel NOTIFY modelChanged)
public:
    explicit SlotGridPainter(QQuickItem* parent = nullptr);

    DayGridModel* model() const { return m_model; }
    void setModel(DayGridModel* model);
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void modelChanged();

private:
    QPointer<DayGridModel> m_model;
};
