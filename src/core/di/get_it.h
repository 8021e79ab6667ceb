#pragma once

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

// The process-wide service locator. Every registration is a factory: each lookup builds
// a new, light object over shared state. Registering a type again replaces its factory
// (tests point clients at the stand-in back end this way).
class GetIt {
public:
    template <typename T>
    using Factory = std::function<std::unique_ptr<T>()>;

    template <typename T>
    void registerFactory(Factory<T> factory) {
        m_factories.insert_or_assign(std::type_index(typeid(T)), std::any(std::move(factory)));
    }

    template <typename T>
    bool isRegistered() const {
        return m_factories.contains(std::type_index(typeid(T)));
    }

    // A new object from the type's factory; throws std::logic_error when the type was
    // never registered (a programming error).
    template <typename T>
    std::unique_ptr<T> get() const {
        const auto it = m_factories.find(std::type_index(typeid(T)));
        if (it == m_factories.end()) {
            throw std::logic_error(std::string("getIt: no factory registered for ") +
                                   typeid(T).name());
        }
        return std::any_cast<const Factory<T>&>(it->second)();
    }

    template <typename T>
    void unregister() {
        m_factories.erase(std::type_index(typeid(T)));
    }

    void reset() { m_factories.clear(); }

private:
    std::unordered_map<std::type_index, std::any> m_factories;
};

// The one locator of the process.
GetIt& getIt();
