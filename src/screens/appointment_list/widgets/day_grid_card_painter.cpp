/*
 * Shows the model's painted cards through one layer per column plus a layer for the focus ring,
 * and lets the keyboard step through and press them. Changes in the model, geometry, visibility or
 * focus only call polish(); updatePolish() then works out each layer's content from the cards in
 * view. Drawing, Tab steps and key presses share the same test of what is in view, so a lifted or
 * scrolled-out card can be neither focused nor pressed.
 */
#include "screens/appointment_list/widgets/day_grid_card_painter.h"

#include <QAccessible>
#include <algorithm>
#include <cmath>

#include "components/accessibility/key_activation.h"
#include "screens/appointment_list/widgets/day_grid_card_layer.h"
#include "screens/appointment_list/widgets/painted_cards_accessible.h"

DayGridCardPainter::DayGridCardPainter(QQuickItem* parent) : QQuickItem(parent) {
    installPaintedCardsAccessibility();
    setActiveFocusOnTab(true);
    m_ring = new DayGridCardLayer(this);
    // Column layers are created later as siblings and would otherwise be stacked above the ring.
    m_ring->setZ(1);
}

void DayGridCardPainter::setModel(DayGridModel* model) {
    if (m_model == model) {
        return;
    }
    if (m_model) {
        disconnect(m_model, nullptr, this, nullptr);
    }
    m_model = model;
    if (m_model) {
        // polish() only schedules updatePolish(), so several signals before the next frame cost
        // one pass.
        const auto repaint = [this] { polish(); };
        connect(m_model, &DayGridModel::paintedChanged, this, repaint);
        connect(m_model, &DayGridModel::selectedChanged, this, repaint);
        connect(m_model, &DayGridModel::liftedChanged, this, repaint);
        connect(m_model, &DayGridModel::geometryChanged, this, repaint);
    }
    Q_EMIT modelChanged();
    polish();
}

void DayGridCardPainter::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A move alone matters too: the item's position is its place in the grid, so it decides which
    // cards are in view.
    polish();
}

void DayGridCardPainter::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // updatePolish() returns early while hidden, so changes made meanwhile are caught up here.
    if (change == ItemVisibleHasChanged) {
        polish();
    }
}

// Takes grid pixels, returns this item's pixels, rounded outwards and clipped to the item. With
// x() at 100, an area from 150.4 to 249.6 becomes 50.4 to 149.6 and then 50 to 150.
QRectF DayGridCardPainter::placeOf(const QRectF& area) const {
    // Whole pixels from this item's corner keep each card on the pixels it would cover in
    // one image of the whole view.
    const QRectF local = area.translated(-x(), -y());
    const QRectF whole(QPointF(std::floor(local.left()), std::floor(local.top())),
                       QPointF(std::ceil(local.right()), std::ceil(local.bottom())));
    return whole & QRectF(0, 0, std::ceil(width()), std::ceil(height()));
}

void DayGridCardPainter::updatePolish() {
    if (!isVisible()) {
        return;  // drawn again once shown
    }
    const qsizetype columns = m_model ? m_model->columnCount() : 0;
    std::vector<DayGridCardLayer::Content> next(static_cast<size_t>(columns));
    const QString selected = m_model ? m_model->selectedAptId() : QString();
    for (const DayGridModel::PaintedCard& c : cardsInView()) {
        if (c.column >= 0 && c.column < columns) {
            next[static_cast<size_t>(c.column)].cards.append(
                {c.box, c.strip, c.body, !selected.isEmpty() && c.aptId == selected});
        }
    }
    const double w = m_model ? m_model->columnWidth() : 0;
    // Runs to the longer of the two lists, so layers left from a time with more columns are
    // cleared. Layers are kept for reuse; the index is the column number.
    for (size_t i = 0; i < next.size() || i < m_columns.size(); ++i) {
        if (i >= next.size() || next[i].cards.isEmpty()) {
            if (i < m_columns.size()) {
                m_columns[i]->clear();
            }
            continue;
        }
        while (m_columns.size() <= i) {
            m_columns.push_back(new DayGridCardLayer(this));
        }
        const QRectF place = placeOf(QRectF(static_cast<double>(i) * w, y(), w, height()));
        // Back to grid pixels: a layer at 50 in an item at 100 has its origin at 150.
        next[i].origin = place.topLeft() + position();
        m_columns[i]->show(place, std::move(next[i]));
    }
    const auto focused = hasActiveFocus() ? cardInView(m_focusKey) : std::nullopt;
    if (!focused) {
        m_ring->clear();
        return;
    }
    // The ring's pen reaches 4 outside the card.
    const QRectF place = placeOf(focused->box.adjusted(-4, -4, 4, 4));
    m_ring->show(place, {{}, focused->box, place.topLeft() + position()});
}

QList<DayGridModel::PaintedCard> DayGridCardPainter::cardsInView() const {
    QList<DayGridModel::PaintedCard> cards;
    if (!model() || !isVisible()) {
        return cards;
    }
    // Grid pixels: this item stands at the viewport.
    const QRectF view(x(), y(), width(), height());
    const QString lifted = model()->liftedKey();
    for (const DayGridModel::PaintedCard& c : model()->paintedCards()) {
        // The lifted card is left out here, and in cardInView(), for as long as the model reports
        // its key.
        if (c.box.intersects(view) && c.key != lifted) {
            cards.append(c);
        }
    }
    return cards;
}

std::optional<DayGridModel::PaintedCard> DayGridCardPainter::cardInView(const QString& key) const {
    if (!model() || !isVisible()) {
        return std::nullopt;
    }
    const QRectF view(x(), y(), width(), height());
    for (const DayGridModel::PaintedCard& c : model()->paintedCards()) {
        if (c.key == key) {
            if (c.box.intersects(view) && c.key != model()->liftedKey()) {
                return c;
            }
            break;
        }
    }
    return std::nullopt;
}

// The order of the model's painted cards is also the order of the Tab steps.
QStringList DayGridCardPainter::keysInView() const {
    QStringList keys;
    for (const DayGridModel::PaintedCard& c : cardsInView()) {
        keys.append(c.key);
    }
    return keys;
}

// Goes through the grid's gestures, so a key press takes the same path as a tap. The point is the
// middle of the body below the 2-pixel strip: a card at y 100 and 52 high is pressed at 127. A
// card no longer in view is ignored.
void DayGridCardPainter::pressCard(const QString& key) {
    const auto card = cardInView(key);
    if (!card) {
        return;
    }
    const QPointF at(card->box.center().x(), card->box.y() + 2 + (card->box.height() - 2) / 2);
    DayGridGestures* gestures = model()->gestures();
    gestures->press(at.x(), at.y());
    gestures->release(at.x(), at.y());
}

QString DayGridCardPainter::focusedKey() const {
    return hasActiveFocus() && cardInView(m_focusKey) ? m_focusKey : QString();
}

void DayGridCardPainter::focusCard(const QString& key) {
    m_focusKey = key;
    polish();
    // Skips the interface lookup when no assistive technology is listening.
    if (!QAccessible::isActive()) {
        return;
    }
    // Assistive technology follows the focus onto the card.
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(this);
    QAccessibleInterface* card = group ? group->focusChild() : nullptr;
    if (card) {
        QAccessibleEvent event(card, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void DayGridCardPainter::focusInEvent(QFocusEvent* event) {
    QQuickItem::focusInEvent(event);
    const bool backwards = event->reason() == Qt::BacktabFocusReason;
    const QStringList keys = keysInView();
    if (keys.isEmpty()) {
        // Nothing painted in view: the Tab stop passes on.
        if (event->reason() == Qt::TabFocusReason || backwards) {
            if (QQuickItem* next = nextItemInFocusChain(!backwards); next && next != this) {
                next->forceActiveFocus(event->reason());
            }
        }
        return;
    }
    // Shift+Tab enters at the last card; every other way in starts at the first.
    focusCard(backwards ? keys.last() : keys.first());
}

void DayGridCardPainter::focusOutEvent(QFocusEvent* event) {
    QQuickItem::focusOutEvent(event);
    // Without a remembered key, the next focus starts again at an end of the list.
    m_focusKey.clear();
    polish();
}

void DayGridCardPainter::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (KeyActivation::isActivationKey(key)) {
        event->accept();
        // A held key is accepted but presses the card only once.
        if (!event->isAutoRepeat()) {
            pressCard(m_focusKey);
        }
        return;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        // Steps through the cards in view; past the last (or the first) the focus moves on.
        const bool backwards = key == Qt::Key_Backtab || event->modifiers() & Qt::ShiftModifier;
        const QStringList keys = keysInView();
        const qsizetype at = keys.indexOf(m_focusKey);
        // With three cards and the focus on index 2, Tab gives 3, which is out of range, so the
        // event goes on to the base class and the focus can leave. A focused card that has left
        // the view gives -1, and stepping restarts at the first card, or at the last when going
        // backwards.
        const qsizetype next =
            at < 0 ? (backwards ? keys.size() - 1 : 0) : at + (backwards ? -1 : 1);
        if (next >= 0 && next < keys.size()) {
            focusCard(keys.at(next));
            event->accept();
            return;
        }
    }
    QQuickItem::keyPressEvent(event);
}
