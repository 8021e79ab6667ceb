/*
 * Follows the window's active focus item and notes each newly focused Tab stop inside the parent
 * that has an accessible name, with its place and whether its ring shows. The noted control's
 * destruction queues a restore, which acts only if the window's focus is lost by then.
 */
#include "components/accessibility/focus_keeper.h"

#include <QTimer>

#include "components/accessibility/accessible_tree.h"
#include "components/accessibility/focus_hand_over.h"
#include "components/accessibility/focus_trap.h"
#include "components/accessibility/keyboard_focus.h"

namespace {

QString nameOf(const QQuickItem* item) {
    const QObject* attached = accessible_tree::attachedOf(item);
    return attached != nullptr ? attached->property("name").toString() : QString();
}

}  // namespace

FocusKeeper::FocusKeeper(QQuickItem* parent) : QQuickItem(parent) {}

void FocusKeeper::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemSceneChange) {
        watch(data.window);
    }
    QQuickItem::itemChange(change, data);
}

// A null window, which comes when the item leaves its scene, only drops the old connection.
void FocusKeeper::watch(QQuickWindow* window) {
    if (m_window == window) {
        return;
    }
    disconnect(m_watching);
    m_window = window;
    if (m_window) {
        m_watching =
            connect(m_window, &QQuickWindow::activeFocusItemChanged, this, &FocusKeeper::remember);
    }
}

QList<QQuickItem*> FocusKeeper::controlsNamed(const QString& name) const {
    QList<QQuickItem*> out;
    QQuickItem* scope = parentItem();
    QQuickItem* first = FocusTrap::nextInside(scope, scope, true);
    for (QQuickItem* item = first; item != nullptr;) {
        if (nameOf(item) == name) {
            out.append(item);
        }
        item = FocusTrap::nextInside(scope, item, true);
        // The chain is a ring, so nextInside comes back to the first control, even when it is the
        // only one. Without this stop the walk would go on adding the same controls.
        if (item == first) {
            break;
        }
    }
    return out;
}

void FocusKeeper::remember() {
    QQuickItem* focused = m_window ? m_window->activeFocusItem() : nullptr;
    QQuickItem* scope = parentItem();
    // Focus that moves to nothing or outside the parent leaves the last record in place. Stopping
    // at the control already noted keeps its connections from being made twice.
    if (focused == nullptr || scope == nullptr || focused == m_item ||
        !scope->isAncestorOf(focused) || !focused->activeFocusOnTab()) {
        return;
    }
    const QString name = nameOf(focused);
    if (name.isEmpty()) {
        return;
    }
    if (m_item) {
        disconnect(m_item, nullptr, this, nullptr);
    }
    m_item = focused;
    m_name = name;
    m_place = controlsNamed(name).indexOf(focused);
    m_keyboard = KeyboardFocus::showsOn(focused);
    // The ring's watcher may hear of the focus after the window does.
    const QList<KeyboardFocus*> watchers = focused->findChildren<KeyboardFocus*>();
    for (KeyboardFocus* w : watchers) {
        connect(w, &KeyboardFocus::visualFocusChanged, this, [this, w] {
            // Watchers of controls noted earlier stay connected, so the target is compared with
            // the control noted now.
            if (w->visualFocus() && w->target() == m_item) {
                m_keyboard = true;
            }
        });
    }
    connect(focused, &QObject::destroyed, this, [this] {
        // After the event loop's turn, once the new list is made.
        QTimer::singleShot(0, this, &FocusKeeper::restore);
    });
}

void FocusKeeper::restore() {
    if (m_window == nullptr || m_name.isEmpty() || !FocusHandOver::focusLost(m_window)) {
        return;
    }
    const QList<QQuickItem*> named = controlsNamed(m_name);
    if (named.isEmpty()) {
        return;
    }
    // A place past the end, or -1, falls back to the last control of that name: place 2 among two
    // controls gives the one at index 1.
    QQuickItem* target = named.value(m_place, named.constLast());
    target->forceActiveFocus(m_keyboard ? Qt::TabFocusReason : Qt::OtherFocusReason);
}
