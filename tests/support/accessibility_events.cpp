/*
 * Events go from Qt's handler through a file-level pointer into the living object's list, and
 * announcements() filters that list when asked. The pointer is set before the handler goes in and
 * cleared after it comes out.
 */
#include "support/accessibility_events.h"

namespace {

// The recorder the update handler writes to (Qt takes a plain function).
AccessibilityEvents* g_recorder = nullptr;

}  // namespace

AccessibilityEvents::AccessibilityEvents() {
    g_recorder = this;
    QAccessible::installUpdateHandler(&AccessibilityEvents::handle);
    QAccessible::setActive(true);
}

AccessibilityEvents::~AccessibilityEvents() {
    QAccessible::setActive(false);
    QAccessible::installUpdateHandler(nullptr);
    g_recorder = nullptr;
}

void AccessibilityEvents::handle(QAccessibleEvent* event) {
    if (g_recorder == nullptr) {
        return;
    }
    QAccessibleInterface* iface = event->accessibleInterface();
    // An event can come without an interface; it is still recorded, with NoRole and an empty name.
    g_recorder->m_events.append({event->type(), iface ? iface->role() : QAccessible::NoRole,
                                 iface ? iface->text(QAccessible::Name) : QString()});
}

QStringList AccessibilityEvents::announcements() const {
    QStringList texts;
    for (const Event& event : m_events) {
        if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification) {
            texts.append(event.name);
        }
    }
    return texts;
}
