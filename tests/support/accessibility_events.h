#pragma once

#include <QAccessible>
#include <QList>
#include <QString>
#include <QStringList>

// Records what the application tells assistive technology while it lives, with assistive
// technology on as when a screen reader runs: each event's kind and the role and name of
// its object at the time. One at a time.
class AccessibilityEvents {
public:
    struct Event {
        QAccessible::Event type;
        QAccessible::Role role;
        QString name;
    };

    AccessibilityEvents();
    ~AccessibilityEvents();
    AccessibilityEvents(const AccessibilityEvents&) = delete;
    AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

    const QList<Event>& events() const { return m_events; }
    // The texts of the notifications shown so far, in order (what a screen reader speaks).
    QStringList announcements() const;

private:
    static void handle(QAccessibleEvent* event);

    QList<Event> m_events;
};
