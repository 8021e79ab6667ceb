#include "components/accessibility/window_event_watcher.h"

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
        watch(data.window);
    }
    QQuickItem::itemChange(change, data);
}
