#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>

// Records what a LiveAnnouncement tells assistive technology: each time it shows, the
// role and name its accessible interface has then (the offscreen platform never turns
// assistive technology on, so Qt's own events cannot be listened to in tests).
class AnnouncementRecorder : public QObject {
public:
    explicit AnnouncementRecorder(QQuickItem* announcement);

    // The texts shown as notifications, in order.
    const QStringList& announcements() const { return m_texts; }

private:
    QPointer<QQuickItem> m_item;
    QStringList m_texts;
};
