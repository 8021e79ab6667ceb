/*
 * Declares a painted QML item whose look is set entirely through properties. All of them share one
 * change signal, so setting one also re-evaluates bindings on the others. The setters and paint()
 * meet only in the stored members, which paint() reads afresh on each repaint.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QList>
#include <QQuickPaintedItem>

// A dashed outline over its own box: a line along the bottom edge, the rounded box or
// the inscribed oval, in a colour and stroke width with a dash pattern.
class DottedDecoration : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Shape shape READ shape WRITE setShape NOTIFY decorationChanged)
    Q_PROPERTY(
        LinePosition linePosition READ linePosition WRITE setLinePosition NOTIFY decorationChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY decorationChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY decorationChanged)
    Q_PROPERTY(QList<qreal> dash READ dash WRITE setDash NOTIFY decorationChanged)
    Q_PROPERTY(qreal strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY decorationChanged)
public:
    // Must list the same values in the same order as dotted_geometry::Shape, since paint()
    // converts by number (Circle is 2 in both). A new shape belongs at the same position in both.
    enum class Shape { Line, Box, Circle };
    Q_ENUM(Shape)
    enum class LinePosition { Bottom };
    Q_ENUM(LinePosition)

    explicit DottedDecoration(QQuickItem* parent = nullptr);

    Shape shape() const { return m_shape; }
    void setShape(Shape shape);
    LinePosition linePosition() const { return m_linePosition; }
    void setLinePosition(LinePosition position);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    QList<qreal> dash() const { return m_dash; }
    void setDash(const QList<qreal>& dash);
    qreal strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(qreal width);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void decorationChanged();

private:
    // The common end of the setters, called after the member is stored so that listeners read the
    // new value.
    void changed();

    Shape m_shape = Shape::Line;
    LinePosition m_linePosition = LinePosition::Bottom;
    QColor m_color = Qt::black;
    // Rounds the corners of Box only; the other shapes ignore it.
    qreal m_radius = 0;
    // Alternating drawn and skipped lengths in item units, starting with a drawn one.
    QList<qreal> m_dash{5, 5};
    qreal m_strokeWidth = 1;
};
