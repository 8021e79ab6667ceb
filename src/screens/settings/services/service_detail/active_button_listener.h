#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <optional>

#include "core/events/event_bus.h"

// Follows the app-wide ActiveButtonEvent for a page's action button: disabled until the
// first event, then the value of the latest one (repeats change nothing).
class ActiveButtonListener : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
public:
    explicit ActiveButtonListener(QObject* parent = nullptr);

    bool active() const { return m_active.value_or(false); }

Q_SIGNALS:
    void activeChanged();

private:
    std::optional<bool> m_active;
    EventBus::Subscription m_subscription;
};
