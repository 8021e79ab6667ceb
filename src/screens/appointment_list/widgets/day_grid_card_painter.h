#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>
#include <vector>

#include "screens/appointment_list/widgets/day_grid_model.h"

class DayGridCardLayer;

// Paints the day grid's cards that are too narrow for their texts (an overlap group of a
// dozen gives each a few pixels) in one item over the viewport, as their delegates would
// draw them: the strip colour, the body 2 below its top, the selected card's grey border.
// Placed at the viewport inside the grid's content; it repaints as the view scrolls. It
// draws through one child layer per column and one for the focus ring, so a change in one
// column repaints that column alone.
// For the keyboard it is one stop of the Tab chain that steps through its cards in view
// (Tab, Shift+Tab) with a focus ring, and Space or Return taps the focused card;
// assistive technology sees the cards as its children (PaintedCardsAccessible).
class DayGridCardPainter : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DayGridModel* model READ model WRITE setModel NOTIFY modelChanged)
public:
    explicit DayGridCardPainter(QQuickItem* parent = nullptr);

    DayGridModel* model() const { return m_model; }
    void setModel(DayGridModel* model);

    // The cards drawn now: those in view, the lifted one excepted, in paint order.
    QList<DayGridModel::PaintedCard> cardsInView() const;
    // The card in view of this key, or none.
    std::optional<DayGridModel::PaintedCard> cardInView(const QString& key) const;
    // Taps the card in view of this key on its body, as the pointer would.
    void pressCard(const QString& key);
    // The card the keyboard is on while the painter has the focus, else empty.
    QString focusedKey() const;

Q_SIGNALS:
    void modelChanged();

protected:
    // The layers are brought up to date once per frame, before it is drawn.
    void updatePolish() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void focusCard(const QString& key);
    QStringList keysInView() const;
    // The smallest rectangle of whole pixels around `area` (grid pixels) inside this item,
    // in this item's pixels.
    QRectF placeOf(const QRectF& area) const;

    QPointer<DayGridModel> m_model;
    QString m_focusKey;
    // Children of this item, one per column as far as columns have had painted cards.
    std::vector<DayGridCardLayer*> m_columns;
    DayGridCardLayer* m_ring = nullptr;
};
