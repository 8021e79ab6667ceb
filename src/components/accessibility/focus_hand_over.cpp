#include "components/accessibility/focus_hand_over.h"

#include <QAccessible>
#include <QQmlContext>
#include <QQmlProperty>
#include <QTimer>

#include "components/accessibility/accessible_tree.h"
#include "components/accessibility/focus_trap.h"

FocusHandOver::FocusHandOver(QQuickItem* parent) : QQuickItem(parent) {}

FocusHandOver::~FocusHandOver() {
    if (m_entered) {
        giveBack(m_window, m_returnTo, nullptr);
    }
}

void FocusHandOver::setActive(bool active) {
    if (m_active == active) {
        return;
    }
    m_active = active;
    Q_EMIT activeChanged();
    follow();
}

void FocusHandOver::componentComplete() {
    QQuickItem::componentComplete();
    follow();
}

void FocusHandOver::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged || change == ItemSceneChange ||
        change == ItemParentHasChanged) {
        follow();
    }
}

bool FocusHandOver::opened() const {
    return m_active && isComponentComplete() && parentItem() != nullptr && isVisible() &&
           window() != nullptr;
}

void FocusHandOver::follow() {
    const bool open = opened();
    if (open && !m_entered) {
        enter();
    } else if (!open && m_entered) {
        leave();
    }
}

bool FocusHandOver::focusLost(const QQuickWindow* window) {
    const QQuickItem* focused = window ? window->activeFocusItem() : nullptr;
    if (focused == nullptr || !focused->isVisible()) {
        return true;
    }
    // A control of the Tab chain, or an item that assistive technology reads as focusable
    // (a keypad that takes the keys while it shows).
    const QObject* attached = accessible_tree::attachedOf(focused);
    const bool readAsFocusable = attached != nullptr && accessible_tree::inTree(focused) &&
                                 attached->property("focusable").toBool();
    return !focused->activeFocusOnTab() && !readAsFocusable;
}

void FocusHandOver::namePage() {
    QQuickItem* page = parentItem();
    if (accessible_tree::attachedOf(page) != nullptr) {
        return;
    }
    const QList<QQuickItem*> bars = page->findChildren<QQuickItem*>(QStringLiteral("myAppBar"));
    for (const QQuickItem* bar : bars) {
        const QString title = bar->property("title").toString();
        if (bar->isVisible() && !title.isEmpty()) {
            QQmlProperty role(page, QStringLiteral("Accessible.role"), qmlContext(page));
            if (role.isValid() && role.write(static_cast<int>(QAccessible::Pane))) {
                accessible_tree::attachedOf(page)->setProperty("name", title);
            }
            return;
        }
    }
}

void FocusHandOver::enter() {
    m_entered = true;
    if (m_namesPage) {
        namePage();
    }
    m_window = window();
    m_enteredAt = std::chrono::steady_clock::now();
    QQuickItem* focused = m_window->activeFocusItem();
    QQuickItem* scope = parentItem();
    // Kept while the item stays: a page covered by another and shown again still gives
    // the focus back to what first opened it.
    if (m_returnTo == nullptr && focused != nullptr && focused != scope &&
        !scope->isAncestorOf(focused)) {
        m_returnTo = focused;
    }
    // After the event loop's turn, once what the item holds is made and laid out.
    QTimer::singleShot(0, this, [this] {
        if (!m_entered || parentItem() == nullptr || m_window == nullptr) {
            return;
        }
        QQuickItem* now = m_window->activeFocusItem();
        const bool inside =
            now != nullptr && parentItem()->isAncestorOf(now) && !focusLost(m_window);
        if (!inside) {
            focusInside();
        }
    });
}

void FocusHandOver::leave() {
    m_entered = false;
    giveBack(m_window, m_returnTo, this);
}

void FocusHandOver::focusInside() {
    QQuickItem* scope = parentItem();
    if (QQuickItem* first = FocusTrap::nextInside(scope, scope, true)) {
        focusAndTell(first);
    }
}

bool FocusHandOver::shown(const QQuickItem* item) {
    if (!item->isVisible() || item->window() == nullptr) {
        return false;
    }
    for (const QQuickItem* up = item; up != nullptr; up = up->parentItem()) {
        if (qFuzzyIsNull(up->opacity())) {
            return false;
        }
    }
    const QQuickItem* root = item->window()->contentItem();
    const QRectF box = item->mapRectToItem(root, QRectF(0, 0, item->width(), item->height()));
    return box.intersects(QRectF(0, 0, root->width(), root->height()));
}

void FocusHandOver::focusAndTell(QQuickItem* item) {
    const bool had = item->hasActiveFocus();
    item->forceActiveFocus(Qt::OtherFocusReason);
    // An item that kept the focus gets no focus event, so assistive technology would not
    // say where the user is now: it is told all the same.
    if (had && QAccessible::isActive()) {
        QAccessibleEvent event(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

FocusHandOver* FocusHandOver::newestOpenUnder(QQuickItem* root) {
    // The scene's items, walked as they are drawn: the QObject tree does not hold them all.
    FocusHandOver* newest = nullptr;
    QList<QQuickItem*> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeLast();
        if (!item->isVisible()) {
            continue;
        }
        auto* each = qobject_cast<FocusHandOver*>(item);
        if (each != nullptr && each->m_entered && each->opened() &&
            (newest == nullptr || each->m_enteredAt > newest->m_enteredAt)) {
            newest = each;
        }
        pending.append(item->childItems());
    }
    return newest;
}

void FocusHandOver::giveBack(QQuickWindow* window, QQuickItem* target, FocusHandOver* from) {
    if (window == nullptr) {
        return;
    }
    const QPointer<QQuickWindow> on(window);
    const QPointer<QQuickItem> back(target);
    const QPointer<FocusHandOver> closing(from);
    // After the event loop's turn: the item that closes is gone by then and the one below
    // it shows again. An item that opened again at once (a panel changing its page) takes
    // the focus itself.
    QTimer::singleShot(0, window, [on, back, closing] {
        if (on == nullptr || !focusLost(on) || (closing != nullptr && closing->m_entered)) {
            return;
        }
        if (back != nullptr && back->window() == on && shown(back) && back->isEnabled()) {
            focusAndTell(back);
            return;
        }
        // A turn later, so that an outer item closing at the same time gives the focus
        // back to its own opener first.
        QTimer::singleShot(0, on, [on] {
            if (on == nullptr || !focusLost(on)) {
                return;
            }
            if (FocusHandOver* newest = newestOpenUnder(on->contentItem())) {
                newest->focusInside();
            }
        });
    });
}
