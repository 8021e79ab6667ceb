/*
 * Paints a dashed outline from a handful of properties. Each setter stores a differing value and
 * calls changed(), which notifies bindings and schedules a repaint; paint() then insets the box,
 * asks dotted_geometry for the dashes and strokes them.
 */
#include "components/dotted_decoration.h"

#include <QPainter>

#include "components/dotted_geometry.h"

DottedDecoration::DottedDecoration(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void DottedDecoration::changed() {
    Q_EMIT decorationChanged();
    update();
}

void DottedDecoration::setShape(Shape shape) {
    if (m_shape != shape) {
        m_shape = shape;
        changed();
    }
}

void DottedDecoration::setLinePosition(LinePosition position) {
    if (m_linePosition != position) {
        m_linePosition = position;
        changed();
    }
}

void DottedDecoration::setColor(const QColor& color) {
    if (m_color != color) {
        m_color = color;
        changed();
    }
}

void DottedDecoration::setRadius(qreal radius) {
    if (m_radius != radius) {
        m_radius = radius;
        changed();
    }
}

void DottedDecoration::setDash(const QList<qreal>& dash) {
    if (m_dash != dash) {
        m_dash = dash;
        changed();
    }
}

void DottedDecoration::setStrokeWidth(qreal width) {
    if (m_strokeWidth != width) {
        m_strokeWidth = width;
        changed();
    }
}

void DottedDecoration::paint(QPainter* painter) {
    // The stroke is kept inside the item: the outline runs half a stroke in from the edge.
    const qreal inset = m_strokeWidth / 2;
    // A line only needs lifting from the bottom: with stroke 4 and height 20 it runs at y = 18 and
    // covers 16 to 20. The other shapes shrink on all four sides.
    const QRectF box = m_shape == Shape::Line
                           ? QRectF(0, 0, width(), height() - inset)
                           : QRectF(0, 0, width(), height()).adjusted(inset, inset, -inset, -inset);
    // The cast goes by number, so both Shape enums must keep the same order.
    const auto shape = static_cast<dotted_geometry::Shape>(m_shape);
    // The dashes are cut here in item units; QPen's own dash pattern would scale with the stroke
    // width.
    const QPainterPath dashes =
        dotted_geometry::dashedPath(dotted_geometry::outline(shape, box, m_radius), m_dash);
    QPen pen(m_color, m_strokeWidth);
    // QPen's default square cap would lengthen each dash by half a stroke at both ends: with
    // stroke 4, a 5/5 pattern would show 9 on and 1 off.
    pen.setCapStyle(Qt::FlatCap);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(dashes);
}
