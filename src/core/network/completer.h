#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

// A one-shot result that one coroutine awaits and other code completes later, with a
// value or a failure. Completing twice keeps the first outcome. The waiter is resumed
// from inside complete()/fail().
template <typename T>
class Completer {
public:
    Completer() : m_state(std::make_shared<State>()) {}

    void complete(T value) {
        if (m_state->done) {
            return;
        }
        m_state->value = std::move(value);
        finish();
    }

    void fail(std::exception_ptr error) {
        if (m_state->done) {
            return;
        }
        m_state->error = std::move(error);
        finish();
    }

    bool isDone() const { return m_state->done; }

    auto operator co_await() const noexcept {
        struct Awaiter {
            std::shared_ptr<State> state;
            bool await_ready() const noexcept { return state->done; }
            void await_suspend(std::coroutine_handle<> h) noexcept { state->waiter = h; }
            T await_resume() {
                if (state->error) {
                    std::rethrow_exception(state->error);
                }
                return std::move(*state->value);
            }
        };
        return Awaiter{m_state};
    }

private:
    struct State {
        bool done = false;
        std::optional<T> value;
        std::exception_ptr error;
        std::coroutine_handle<> waiter;
    };

    void finish() {
        const std::shared_ptr<State> keep = m_state;
        keep->done = true;
        if (auto h = std::exchange(keep->waiter, nullptr)) {
            h.resume();
        }
    }

    std::shared_ptr<State> m_state;
};
