#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickPaintedItem>

#include "screens/appointment_list/widgets/day_grid_model.h"

// A painted item that stands at the day grid's viewport inside its content and draws the
// part of the grid in view: it repaints as the view scrolls and whenever one of the model's
// signals that its kind watches arrives.
class DayGridViewportPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(DayGridModel* model READ model WRITE setModel NOTIFY modelChanged)
public:
    explicit DayGridViewportPainter(QQuickItem* parent = nullptr);

    DayGridModel* model() const { return m_model; }
    void setModel(DayGridModel* model);
    void paint(QPainter*) override {}

Q_SIGNALS:
    void modelChanged();

protected:
    // Connects the model's signals after which this painter repaints.
    virtual void watch(DayGridModel&) {}

private:
    QPointer<DayGridModel> m_model;
};
