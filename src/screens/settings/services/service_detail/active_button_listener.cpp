/*
 * Keeps the latest ActiveButtonEvent value and signals activeChanged when it differs; a first
 * false signals too, since an empty optional equals neither value.
 */
#include "screens/settings/services/service_detail/active_button_listener.h"

#include "core/events/ui_events.h"

ActiveButtonListener::ActiveButtonListener(QObject* parent) : QObject(parent) {
    m_subscription =
        EventBusManager::eventBus().on<ActiveButtonEvent>(this, [this](const ActiveButtonEvent& e) {
            if (m_active == e.isActive) {
                return;
            }
            m_active = e.isActive;
            Q_EMIT activeChanged();
        });
}
