/*
 * Delivers posted events to subscribers through the Qt event loop. subscribe() stores a handler
 * under a growing id and returns a handle; post() queues a call to deliver(), which selects
 * subscribers by id and event type. The handle removes its handler when cancelled or destroyed, so
 * a subscriber must keep it for as long as it wants events.
 */
#include "core/events/event_bus.h"

#include <QCoreApplication>
#include <algorithm>

// Empties the source, so only one handle can unsubscribe the id.
EventBus::Subscription::Subscription(Subscription&& other) noexcept
    : m_bus(std::exchange(other.m_bus, nullptr)), m_id(std::exchange(other.m_id, 0)) {}

EventBus::Subscription& EventBus::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Without this, the handler held so far would stay registered with no handle left to
        // remove it.
        cancel();
        m_bus = std::exchange(other.m_bus, nullptr);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

EventBus::Subscription::~Subscription() {
    cancel();
}

void EventBus::Subscription::cancel() {
    if (m_bus) {
        m_bus->unsubscribe(m_id);
        // Makes a second cancel(), including the one from the destructor, do nothing.
        m_bus = nullptr;
        m_id = 0;
    }
}

bool EventBus::Subscription::isActive() const {
    return m_bus != nullptr;
}

EventBus::Subscription EventBus::onAny(QObject* context,
                                       std::function<void(const std::any&)> handler) {
    return subscribe(context, std::nullopt, std::move(handler));
}

EventBus::Subscription EventBus::subscribe(QObject* context, std::optional<std::type_index> type,
                                           std::function<void(const std::any&)> handler) {
    const quint64 id = m_nextId++;
    // The flag records whether a context was given, so deliver() can tell a destroyed context from
    // none at all.
    m_subscribers.push_back(Subscriber{id, type, context, context != nullptr, std::move(handler)});
    return Subscription(this, id);
}

void EventBus::unsubscribe(quint64 id) {
    std::erase_if(m_subscribers, [id](const Subscriber& s) { return s.id == id; });
}

void EventBus::post(Event event) {
    // Subscriptions made after this point have larger ids and do not see the event.
    const quint64 lastIdAtPost = m_nextId - 1;
    // Queued calls run in posting order, after the poster's current step.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, event = std::move(event), lastIdAtPost] { deliver(event, lastIdAtPost); },
        Qt::QueuedConnection);
}

void EventBus::deliver(const Event& event, quint64 lastIdAtPost) {
    const std::type_index type(event->type());
    // Handlers may subscribe or cancel while running: work on the ids known now.
    std::vector<quint64> ids;
    for (const Subscriber& s : m_subscribers) {
        // If m_nextId is 4 when the event is posted, lastIdAtPost is 3, and a subscriber that gets
        // id 4 before delivery is skipped. A subscriber without a type, as made by onAny(),
        // matches every event.
        if (s.id <= lastIdAtPost && (!s.type || *s.type == type)) {
            ids.push_back(s.id);
        }
    }
    for (quint64 id : ids) {
        // Looked up afresh for each id, because an earlier handler may have removed this
        // subscriber or changed the container.
        const auto it = std::find_if(m_subscribers.begin(), m_subscribers.end(),
                                     [id](const Subscriber& s) { return s.id == id; });
        if (it == m_subscribers.end() || (it->hasContext && !it->context)) {
            continue;
        }
        // Copy: the handler may cancel its own subscription.
        const auto handler = it->handler;
        handler(*event);
    }
}

EventBus& EventBusManager::eventBus() {
    static EventBus bus;
    return bus;
}
