/*
 * Exposes cards that are painted rather than built as items to assistive technology. A factory
 * answers Qt's request for a card painter's interface with a group, and the group hands out one
 * child interface per card key the painter reports in view. Queries about the children first run
 * sync(), which compares the painter's current keys with the cached ones and registers or deletes
 * children to match. A child stores just the painter and its key, so its validity, geometry and
 * texts are looked up anew on each call.
 */
#include "screens/appointment_list/widgets/painted_cards_accessible.h"

#include <QQuickWindow>
#include <utility>

#include "screens/appointment_list/widgets/day_grid_card_painter.h"

namespace {

QAccessibleInterface* paintedCardsFactory(const QString& className, QObject* object) {
    // Null tells Qt that this factory does not serve the class, so its lookup goes on elsewhere.
    if (className != QLatin1String(DayGridCardPainter::staticMetaObject.className())) {
        return nullptr;
    }
    auto* painter = qobject_cast<DayGridCardPainter*>(object);
    return painter ? new PaintedCardsAccessible(painter) : nullptr;
}

// The painter's area in grid pixels: it stands at the viewport inside the grid's content.
QRectF viewOf(const DayGridCardPainter& painter) {
    return {painter.x(), painter.y(), painter.width(), painter.height()};
}

}  // namespace

PaintedCardsAccessible::PaintedCardsAccessible(DayGridCardPainter* painter)
    : QAccessibleObject(painter) {}

PaintedCardsAccessible::~PaintedCardsAccessible() {
    // Qt's cache holds the children under their ids, and the hash has no pointers to free, so they
    // are deleted here by id. An id the cache no longer knows is skipped.
    for (const QAccessible::Id id : std::as_const(m_children)) {
        if (QAccessible::accessibleInterface(id)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

DayGridCardPainter* PaintedCardsAccessible::painter() const {
    // object() turns null once the painter is destroyed, so callers test the result. The static
    // cast is enough because the constructor takes nothing but a DayGridCardPainter.
    return static_cast<DayGridCardPainter*>(object());
}

QWindow* PaintedCardsAccessible::window() const {
    return painter() ? painter()->window() : nullptr;
}

QAccessibleInterface* PaintedCardsAccessible::parent() const {
    // The nearest ancestor that lists the painter among its accessible children, as for
    // every other item.
    const DayGridCardPainter* item = painter();
    if (!item) {
        return nullptr;
    }
    for (QQuickItem* ancestor = item->parentItem(); ancestor != nullptr;
         ancestor = ancestor->parentItem()) {
        QAccessibleInterface* candidate = QAccessible::queryAccessibleInterface(ancestor);
        if (candidate && candidate->indexOfChild(this) >= 0) {
            return candidate;
        }
    }
    // No ancestor lists the painter, so the window's interface stands in as the parent.
    return item->window() ? QAccessible::queryAccessibleInterface(item->window()) : nullptr;
}

std::optional<DayGridModel::PaintedCard> PaintedCardsAccessible::card(const QString& key) const {
    return painter() ? painter()->cardInView(key) : std::nullopt;
}

QStringList PaintedCardsAccessible::keysInView() const {
    QStringList keys;
    if (painter()) {
        for (const DayGridModel::PaintedCard& c : painter()->cardsInView()) {
            keys.append(c.key);
        }
    }
    return keys;
}

void PaintedCardsAccessible::sync() const {
    // The comparison includes the order, so a mere change of paint order still refreshes m_keys.
    // Going from keys a, b, c to b, c, d deletes a, registers d and leaves the ids of b and c as
    // they were.
    const QStringList keys = keysInView();
    if (keys == m_keys) {
        return;
    }
    // Cards that left the view lose their objects; the others keep theirs.
    for (auto it = m_children.begin(); it != m_children.end();) {
        if (!keys.contains(it.key())) {
            QAccessible::deleteAccessibleInterface(it.value());
            it = m_children.erase(it);
        } else {
            ++it;
        }
    }
    for (const QString& key : keys) {
        if (!m_children.contains(key)) {
            // Registering hands the child to Qt's cache, which owns it from then on; the hash
            // keeps just the id.
            m_children.insert(key, QAccessible::registerAccessibleInterface(
                                       new PaintedCardAccessible(painter(), key)));
        }
    }
    m_keys = keys;
}

QAccessibleInterface* PaintedCardsAccessible::child(int index) const {
    // Synced before the bounds test, so an index counts the cards in view now and can name another
    // card than it did in an earlier call.
    sync();
    if (index < 0 || index >= m_keys.size()) {
        return nullptr;
    }
    return QAccessible::accessibleInterface(m_children.value(m_keys.at(index)));
}

QAccessibleInterface* PaintedCardsAccessible::childAt(int x, int y) const {
    sync();
    // The card painted last lies on top.
    for (qsizetype i = m_keys.size() - 1; i >= 0; --i) {
        // x and y are screen pixels, like rect(). The box is already cut to the painter's area, so
        // a card's hidden part is not hit.
        QAccessibleInterface* c = child(static_cast<int>(i));
        if (c && c->rect().contains(x, y)) {
            return c;
        }
    }
    return nullptr;
}

QAccessibleInterface* PaintedCardsAccessible::focusChild() const {
    const QString key = painter() ? painter()->focusedKey() : QString();
    if (key.isEmpty()) {
        return nullptr;
    }
    sync();
    // A focused card outside the view has no entry in the hash; value() then gives id 0, which
    // finds no interface.
    return QAccessible::accessibleInterface(m_children.value(key));
}

int PaintedCardsAccessible::childCount() const {
    sync();
    return static_cast<int>(m_keys.size());
}

int PaintedCardsAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Null and interfaces of other types fail the cast. The match goes by key, and a card out of
    // view gives the -1 of indexOf().
    const auto* card = dynamic_cast<const PaintedCardAccessible*>(child);
    if (!card) {
        return -1;
    }
    sync();
    return static_cast<int>(m_keys.indexOf(card->key()));
}

QRect PaintedCardsAccessible::screenRect(const QRectF& gridBox) const {
    const DayGridCardPainter* item = painter();
    if (!item || !item->window()) {
        return {};
    }
    // Taking off the painter's position turns grid pixels into item pixels. With the painter at y
    // 500, a box from y 480 to 530 becomes -20 to 30 and is cut to 0 to 30.
    const QRectF local =
        gridBox.translated(-item->x(), -item->y()).intersected(QRectF(QPointF(), item->size()));
    if (local.isEmpty()) {
        return {};
    }
    const QRectF scene = item->mapRectToScene(local);
    return {item->window()->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize()};
}

QRect PaintedCardsAccessible::rect() const {
    const DayGridCardPainter* item = painter();
    return item ? screenRect(viewOf(*item)) : QRect();
}

QAccessible::Role PaintedCardsAccessible::role() const {
    return QAccessible::Grouping;
}

QAccessible::State PaintedCardsAccessible::state() const {
    // Without painted cards in view the group is not shown: it draws nothing.
    QAccessible::State state;
    // childCount() syncs, so reading the state also brings the children up to date.
    state.invisible = childCount() == 0;
    state.focusable = !state.invisible;
    state.focused = painter() && painter()->hasActiveFocus();
    return state;
}

QString PaintedCardsAccessible::text(QAccessible::Text) const {
    return {};
}

PaintedCardAccessible::PaintedCardAccessible(DayGridCardPainter* painter, QString key)
    : m_painter(painter), m_key(std::move(key)) {}

PaintedCardsAccessible* PaintedCardAccessible::group() const {
    // Looked up through the painter on each call, so the child keeps no pointer to a group that
    // may be gone.
    return m_painter ? dynamic_cast<PaintedCardsAccessible*>(
                           QAccessible::queryAccessibleInterface(m_painter.data()))
                     : nullptr;
}

bool PaintedCardAccessible::isValid() const {
    const PaintedCardsAccessible* g = group();
    // Valid means in view now: a card scrolled out turns invalid even before the next sync()
    // deletes its object.
    return g && g->card(m_key).has_value();
}

QWindow* PaintedCardAccessible::window() const {
    return m_painter ? m_painter->window() : nullptr;
}

QAccessibleInterface* PaintedCardAccessible::parent() const {
    return group();
}

QRect PaintedCardAccessible::rect() const {
    const PaintedCardsAccessible* g = group();
    const auto card = g ? g->card(m_key) : std::nullopt;
    return card ? g->screenRect(card->box) : QRect();
}

QAccessible::State PaintedCardAccessible::state() const {
    QAccessible::State state;
    state.invisible = !isValid();
    state.focusable = true;
    state.focused = m_painter && m_painter->focusedKey() == m_key;
    return state;
}

QString PaintedCardAccessible::text(QAccessible::Text kind) const {
    if (!isValid() || !m_painter->model()) {
        return {};
    }
    const auto look = m_painter->model()->lookOf(m_key);
    if (!look) {
        return {};
    }
    switch (kind) {
        case QAccessible::Name:
            return look->spokenName();
        case QAccessible::Description:
            return look->noteText;
        default:
            return {};
    }
}

void* PaintedCardAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The class has two bases, and the action part lies at another address than the interface
    // part. The cast adjusts the pointer, which could not be done once it is a void*.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

QStringList PaintedCardAccessible::actionNames() const {
    return {QAccessibleActionInterface::pressAction()};
}

void PaintedCardAccessible::doAction(const QString& actionName) {
    if (actionName == QAccessibleActionInterface::pressAction() && m_painter) {
        m_painter->pressCard(m_key);
    }
}

void installPaintedCardsAccessibility() {
    // A function-local static runs its initialiser once, even when first calls overlap.
    static const bool installed = [] {
        QAccessible::installFactory(paintedCardsFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
