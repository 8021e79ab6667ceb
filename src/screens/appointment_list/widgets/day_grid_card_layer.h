#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QRectF>
#include <optional>

// One piece of the card painter's drawing: the painted cards of one column, or the
// keyboard's focus ring. The software renderer repaints a whole painted item whenever it
// changes, so each column has an item of its own and a change in one column repaints only
// that column's part of the view.
class DayGridCardLayer : public QQuickPaintedItem {
    Q_OBJECT
public:
    struct Card {
        QRectF box;  // grid pixels
        QColor strip;
        QColor body;
        bool selected = false;
        friend bool operator==(const Card&, const Card&) = default;
    };
    // What a layer draws: its cards and ring in grid pixels, with the grid pixel that its
    // top left corner stands on.
    struct Content {
        QList<Card> cards;
        std::optional<QRectF> ring;
        QPointF origin;
        friend bool operator==(const Content&, const Content&) = default;
    };

    explicit DayGridCardLayer(QQuickItem* parent);

    // Places the layer (its parent's pixels) and repaints it only when what it draws changed.
    void show(const QRectF& place, Content content);
    // Nothing to draw: the layer gives up its image.
    void clear();
    const Content& content() const { return m_content; }

    void paint(QPainter* painter) override;

private:
    Content m_content;
};
