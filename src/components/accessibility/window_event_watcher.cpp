/*
 * Keeps one event filter installed on whichever window currently shows the item. Scene changes
 * reach itemChange(), which hands the new window to watch(), and watch() leaves the old window
 * before joining the new one. tabForward() is a stateless helper for subclasses' filters.
 */
#include "components/accessibility/window_event_watcher.h"

#include <QKeyEvent>

WindowEventWatcher::WindowEventWatcher(QQuickItem* parent) : QQuickItem(parent) {}

WindowEventWatcher::~WindowEventWatcher() {
    watch(nullptr);
}

void WindowEventWatcher::watch(QQuickWindow* window) {
    if (m_window == window) {
        return;
    }
    if (m_window) {
        m_window->removeEventFilter(this);
    }
    m_window = window;
    if (m_window) {
        m_window->installEventFilter(this);
    }
}

void WindowEventWatcher::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemSceneChange) {
        // The window is null when the item leaves its scene, so this also takes the filter off.
        watch(data.window);
    }
    QQuickItem::itemChange(change, data);
}

// Callers must tell none from false: Shift+Tab gives false, while Ctrl+Tab or a key release gives
// none.
std::optional<bool> WindowEventWatcher::tabForward(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return std::nullopt;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        return std::nullopt;
    }
    const bool backward = key->key() == Qt::Key_Backtab ||
                          (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    if (!backward && key->key() != Qt::Key_Tab) {
        return std::nullopt;
    }
    return !backward;
}
