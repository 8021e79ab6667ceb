#include "screens/appointment_list/widgets/day_grid_card_painter.h"

#include "components/theme/theme.h"

#include <QAccessible>
#include <QPainter>
#include <algorithm>

#include "components/accessibility/key_activation.h"
#include "screens/appointment_list/widgets/painted_cards_accessible.h"

DayGridCardPainter::DayGridCardPainter(QQuickItem* parent) : DayGridViewportPainter(parent) {
    installPaintedCardsAccessibility();
    setActiveFocusOnTab(true);
}

void DayGridCardPainter::watch(DayGridModel& model) {
    const auto repaint = [this] { update(); };
    connect(&model, &DayGridModel::paintedChanged, this, repaint);
    connect(&model, &DayGridModel::selectedChanged, this, repaint);
    connect(&model, &DayGridModel::liftedChanged, this, repaint);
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

QStringList DayGridCardPainter::keysInView() const {
    QStringList keys;
    for (const DayGridModel::PaintedCard& c : cardsInView()) {
        keys.append(c.key);
    }
    return keys;
}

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
    update();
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
    DayGridViewportPainter::focusInEvent(event);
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
    focusCard(backwards ? keys.last() : keys.first());
}

void DayGridCardPainter::focusOutEvent(QFocusEvent* event) {
    DayGridViewportPainter::focusOutEvent(event);
    m_focusKey.clear();
    update();
}

void DayGridCardPainter::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (KeyActivation::isActivationKey(key)) {
        event->accept();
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
        const qsizetype next =
            at < 0 ? (backwards ? keys.size() - 1 : 0) : at + (backwards ? -1 : 1);
        if (next >= 0 && next < keys.size()) {
            focusCard(keys.at(next));
            event->accept();
            return;
        }
    }
    DayGridViewportPainter::keyPressEvent(event);
}

void DayGridCardPainter::paint(QPainter* p) {
    if (!model()) {
        return;
    }
    // Grid pixels: this item stands at the viewport.
    const QRectF view(x(), y(), width(), height());
    const QString lifted = model()->liftedKey();
    const QString selected = model()->selectedAptId();
    p->translate(-x(), -y());
    for (const DayGridModel::PaintedCard& c : model()->paintedCards()) {
        if (!c.box.intersects(view) || c.key == lifted) {
            continue;
        }
        p->fillRect(c.box, c.strip);
        const QRectF body(c.box.x(), c.box.y() + 2, c.box.width(),
                          std::max(0.0, c.box.height() - 2));
        p->fillRect(body, c.body);
        if (!selected.isEmpty() && c.aptId == selected) {
            p->setPen(QPen(QColor(theme::rgb::cardOutline), 1));
            p->setBrush(Qt::NoBrush);
            p->drawRect(body.adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }
    // The keyboard's card: the kit's focus ring, 3 outside its edges.
    if (const auto card = hasActiveFocus() ? cardInView(m_focusKey) : std::nullopt) {
        p->setPen(QPen(QColor(theme::rgb::accent), 2));
        p->setBrush(Qt::NoBrush);
        p->drawRect(card->box.adjusted(-3, -3, 3, 3));
    }
}
