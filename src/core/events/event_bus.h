#pragma once

#include <QObject>
#include <QPointer>
#include <any>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

// One application-wide broadcast bus. `fire` returns at once; after the poster's
// current step, every subscription that existed when the event was posted receives it,
// in posting order. A typed subscription receives only events of its type; an untyped
// one receives everything, enumeration values included.
class EventBus {
public:
    // An event as the bus carries it: the posted value, whatever its type.
    using Event = std::shared_ptr<const std::any>;

    // Ends its subscription when destroyed (or when cancel() is called).
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&&) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription();

        void cancel();
        bool isActive() const;

    private:
        friend class EventBus;
        Subscription(EventBus* bus, quint64 id) : m_bus(bus), m_id(id) {}
        EventBus* m_bus = nullptr;
        quint64 m_id = 0;
    };

    template <typename T>
    void fire(T event) {
        post(std::make_shared<const std::any>(std::move(event)));
    }

    // Events of type T. The handler is not called once `context` is destroyed.
    template <typename T>
    [[nodiscard]] Subscription on(QObject* context, std::function<void(const T&)> handler) {
        return subscribe(context, std::type_index(typeid(T)),
                         [handler = std::move(handler)](const std::any& event) {
                             if (const T* typed = std::any_cast<T>(&event)) {
                                 handler(*typed);
                             }
                         });
    }

    // Every event.
    [[nodiscard]] Subscription onAny(QObject* context,
                                     std::function<void(const std::any&)> handler);

    int subscriptionCount() const { return static_cast<int>(m_subscribers.size()); }

private:
    struct Subscriber {
        quint64 id;
        std::optional<std::type_index> type;
        QPointer<QObject> context;
        bool hasContext;
        std::function<void(const std::any&)> handler;
    };

    Subscription subscribe(QObject* context, std::optional<std::type_index> type,
                           std::function<void(const std::any&)> handler);
    void unsubscribe(quint64 id);
    void post(Event event);
    void deliver(const Event& event, quint64 lastIdAtPost);

    std::vector<Subscriber> m_subscribers;
    quint64 m_nextId = 1;
};

// The bus of the application, created on first use and kept for the run.
class EventBusManager {
public:
    static EventBus& eventBus();
};
