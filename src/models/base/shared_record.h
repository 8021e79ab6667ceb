#pragma once

#include <memory>
#include <optional>
#include <utility>

// An optional nested record whose copies share one stored value until one of them is
// changed (copy on write). A record copied many times over (an appointment in the
// calendar's day, columns, customers and cards) then holds its nested record once.
// Reads through a const path never copy; a non-const access gives a value of its own.
template <typename T>
class SharedRecord {
public:
    SharedRecord() = default;
    SharedRecord(std::nullopt_t) {}  // NOLINT(google-explicit-constructor)
    SharedRecord(const T& value)     // NOLINT(google-explicit-constructor)
        : m_value(std::make_shared<T>(value)) {}
    SharedRecord(T&& value)  // NOLINT(google-explicit-constructor)
        : m_value(std::make_shared<T>(std::move(value))) {}
    SharedRecord(const std::optional<T>& value)  // NOLINT(google-explicit-constructor)
        : m_value(value ? std::make_shared<T>(*value) : nullptr) {}
    SharedRecord(std::optional<T>&& value)  // NOLINT(google-explicit-constructor)
        : m_value(value ? std::make_shared<T>(std::move(*value)) : nullptr) {}

    SharedRecord& operator=(std::nullopt_t) {
        m_value.reset();
        return *this;
    }
    SharedRecord& operator=(const T& value) {
        m_value = std::make_shared<T>(value);
        return *this;
    }
    SharedRecord& operator=(T&& value) {
        m_value = std::make_shared<T>(std::move(value));
        return *this;
    }
    SharedRecord& operator=(const std::optional<T>& value) {
        m_value = value ? std::make_shared<T>(*value) : nullptr;
        return *this;
    }

    bool has_value() const { return m_value != nullptr; }
    explicit operator bool() const { return has_value(); }

    const T& operator*() const { return *m_value; }
    const T* operator->() const { return m_value.get(); }
    T& operator*() { return own(); }
    T* operator->() { return &own(); }

    const T& value() const {
        if (!m_value) {
            throw std::bad_optional_access();
        }
        return *m_value;
    }
    T& value() {
        if (!m_value) {
            throw std::bad_optional_access();
        }
        return own();
    }
    template <typename U>
    T value_or(U&& fallback) const {
        return m_value ? *m_value : static_cast<T>(std::forward<U>(fallback));
    }

    void reset() { m_value.reset(); }
    template <typename... Args>
    T& emplace(Args&&... args) {
        m_value = std::make_shared<T>(std::forward<Args>(args)...);
        return *m_value;
    }

    // A plain optional copy, for code that keeps or passes one.
    operator std::optional<T>() const {  // NOLINT(google-explicit-constructor)
        return m_value ? std::optional<T>(*m_value) : std::nullopt;
    }

    // Whether both hold the one stored value (then they are equal without a look inside).
    bool sharesWith(const SharedRecord& other) const { return m_value == other.m_value; }

    friend bool operator==(const SharedRecord& a, const SharedRecord& b) {
        if (a.m_value == b.m_value) {
            return true;
        }
        return a.m_value && b.m_value && *a.m_value == *b.m_value;
    }
    friend bool operator==(const SharedRecord& a, std::nullopt_t) { return !a.m_value; }

private:
    // The value this copy alone holds, copied first while others share it.
    T& own() {
        if (m_value.use_count() > 1) {
            m_value = std::make_shared<T>(*m_value);
        }
        return *m_value;
    }

    std::shared_ptr<T> m_value;
};
