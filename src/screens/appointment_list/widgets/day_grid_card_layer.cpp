/*
 * Keeps the last content it was given and paints it as plain rectangles, shifted from grid pixels
 * to its own. show() and clear() replace that content, and show() skips the repaint when neither
 * place nor content differs.
 */
#include "screens/appointment_list/widgets/day_grid_card_layer.h"

#include "components/theme/theme.h"

#include <QPainter>
#include <algorithm>
#include <utility>

DayGridCardLayer::DayGridCardLayer(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void DayGridCardLayer::show(const QRectF& place, Content content) {
    const bool moved = place != QRectF(position(), size());
    if (!moved && content == m_content) {
        return;
    }
    m_content = std::move(content);
    if (moved) {
        setPosition(place.topLeft());
        setSize(place.size());
    }
    update();
}

void DayGridCardLayer::clear() {
    m_content = {};
    // An item without an area holds no image.
    setSize({});
}

void DayGridCardLayer::paint(QPainter* p) {
    // With an origin of (200, 600), a card at grid (210, 650) lands at (10, 50) in this item.
    p->translate(-m_content.origin);
    for (const Card& c : std::as_const(m_content.cards)) {
        p->fillRect(c.box, c.strip);
        // The body covers all but the top 2 pixels of the strip colour: a box 50 high gets a body
        // of 48.
        const QRectF body(c.box.x(), c.box.y() + 2, c.box.width(),
                          std::max(0.0, c.box.height() - 2));
        p->fillRect(body, c.body);
        if (c.selected) {
            p->setPen(QPen(QColor(theme::rgb::cardOutline), 1));
            p->setBrush(Qt::NoBrush);
            // The half pixel inset keeps the 1-wide outline inside the body.
            p->drawRect(body.adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }
    // The kit's focus ring, 3 outside the card's edges.
    if (m_content.ring) {
        p->setPen(QPen(QColor(theme::rgb::accent), 2));
        p->setBrush(Qt::NoBrush);
        p->drawRect(m_content.ring->adjusted(-3, -3, 3, 3));
    }
}
