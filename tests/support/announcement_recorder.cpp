/*
 * Listens to one item's visibility signal and, on a change to visible, asks its accessible
 * interface for role and name, keeping the name of a notification not marked invisible.
 */
#include "support/announcement_recorder.h"

#include <QAccessible>

AnnouncementRecorder::AnnouncementRecorder(QQuickItem* announcement) : m_item(announcement) {
    if (m_item == nullptr) {
        return;
    }
    connect(m_item, &QQuickItem::visibleChanged, this, [this] {
        if (m_item == nullptr || !m_item->isVisible()) {
            return;
        }
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(m_item);
        if (iface != nullptr && iface->role() == QAccessible::Notification &&
            !iface->state().invisible) {
            m_texts.append(iface->text(QAccessible::Name));
        }
    });
}
