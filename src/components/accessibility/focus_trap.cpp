#include "components/accessibility/focus_trap.h"

#include <QKeyEvent>
#include <QSet>

FocusTrap::FocusTrap(QQuickItem* parent) : WindowEventWatcher(parent) {}

void FocusTrap::setActive(bool active) {
    if (m_active == active) {
        return;
    }
    m_active = active;
    Q_EMIT activeChanged();
}

QQuickItem* FocusTrap::nextInside(QQuickItem* scope, QQuickItem* from, bool forward) {
    if (!scope) {
        return nullptr;
    }
    QQuickItem* item = from ? from : scope;
    // The chain is a ring over the whole window: walking it, every item comes round once.
    QSet<QQuickItem*> seen;
    while (item && !seen.contains(item)) {
        seen.insert(item);
        item = item->nextItemInFocusChain(forward);
        if (item && item != scope && scope->isAncestorOf(item) && item->isVisible() &&
            item->isEnabled()) {
            return item;
        }
    }
    return nullptr;
}

bool FocusTrap::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || watched != watchedWindow() || !m_active ||
        !isVisible()) {
        return QQuickItem::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        return false;
    }
    const bool backward = key->key() == Qt::Key_Backtab ||
                          (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    if (!backward && key->key() != Qt::Key_Tab) {
        return false;
    }
    QQuickItem* scope = parentItem();
    QQuickItem* focused = watchedWindow()->activeFocusItem();
    QQuickItem* from =
        focused && (focused == scope || scope->isAncestorOf(focused)) ? focused : scope;
    if (QQuickItem* next = nextInside(scope, from, !backward)) {
        next->forceActiveFocus(backward ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    }
    // Taken even when the scope holds no control: the focus never leaves an open dialog.
    return true;
}
