#include "components/accessibility/focus_trap.h"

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
    const std::optional<bool> forward =
        watched == watchedWindow() && m_active && isVisible() ? tabForward(event) : std::nullopt;
    if (!forward) {
        return QQuickItem::eventFilter(watched, event);
    }
    QQuickItem* scope = parentItem();
    QQuickItem* focused = watchedWindow()->activeFocusItem();
    QQuickItem* from =
        focused && (focused == scope || scope->isAncestorOf(focused)) ? focused : scope;
    if (QQuickItem* next = nextInside(scope, from, *forward)) {
        next->forceActiveFocus(*forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
    // Taken even when the scope holds no control: the focus never leaves an open dialog.
    return true;
}
