#pragma once

#include <QtQml/qqmlregistration.h>

#include "screens/appointment_list/widgets/day_grid_viewport_painter.h"

// Paints the day grid's cards that are too narrow for their texts (an overlap group of a
// dozen gives each a few pixels) in one item over the viewport, as their delegates would
// draw them: the strip colour, the body 2 below its top, the selected card's grey border.
// Placed at the viewport inside the grid's content; it repaints as the view scrolls.
// For the keyboard it is one stop of the Tab chain that steps through its cards in view
// (Tab, Shift+Tab) with a focus ring, and Space or Return taps the focused card;
// assistive technology sees the cards as its children (PaintedCardsAccessible).
class DayGridCardPainter : public DayGridViewportPainter {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit DayGridCardPainter(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    // The cards drawn now: those in view, the lifted one excepted, in paint order.
    QList<DayGridModel::PaintedCard> cardsInView() const;
    // The card in view of this key, or none.
    std::optional<DayGridModel::PaintedCard> cardInView(const QString& key) const;
    // Taps the card in view of this key on its body, as the pointer would.
    void pressCard(const QString& key);
    // The card the keyboard is on while the painter has the focus, else empty.
    QString focusedKey() const;

protected:
    void watch(DayGridModel& model) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void focusCard(const QString& key);
    QStringList keysInView() const;

    QString m_focusKey;
};
