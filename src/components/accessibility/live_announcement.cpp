#include "components/accessibility/live_announcement.h"

#include <QAccessible>
#include <QQmlContext>
#include <QQmlProperty>

#include "components/accessibility/accessible_tree.h"

LiveAnnouncement::LiveAnnouncement(QQuickItem* parent) : QQuickItem(parent) {
    setVisible(false);
    m_hide.setSingleShot(true);
    m_hide.setInterval(kShownMs);
    connect(&m_hide, &QTimer::timeout, this, [this] { setVisible(false); });
}

void LiveAnnouncement::componentComplete() {
    QQuickItem::componentComplete();
    // Writing the attached role makes the item's `Accessible`, which puts it in the tree.
    QQmlProperty role(this, QStringLiteral("Accessible.role"), qmlContext(this));
    if (role.isValid()) {
        role.write(static_cast<int>(QAccessible::Notification));
    }
}

void LiveAnnouncement::setText(const QString& text) {
    if (m_text == text) {
        return;
    }
    m_text = text;
    Q_EMIT textChanged();
    if (isComponentComplete() && !m_text.trimmed().isEmpty()) {
        announce();
    }
}

void LiveAnnouncement::announce() {
    if (QObject* attached = accessible_tree::attachedOf(this)) {
        attached->setProperty("name", m_text);
    }
    if (parentItem() == nullptr || !parentItem()->isVisible()) {
        return;
    }
    // Shown afresh: Qt Quick tells assistive technology that the notification shows.
    setVisible(false);
    setVisible(true);
    m_hide.start();
}
