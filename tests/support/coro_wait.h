#pragma once

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace coro_wait_detail {

template <typename T>
struct Outcome {
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::exception_ptr error;
    bool done = false;
};

// A coroutine of its own (not a lambda) so that nothing it uses dies before it ends.
template <typename T>
QCoro::Task<> capture(QCoro::Task<T> task, Outcome<T>* outcome) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
        } else {
            outcome->value = co_await std::move(task);
        }
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
}

}  // namespace coro_wait_detail

// Runs the event loop until the task finishes and gives its result (rethrowing its
// failure); throws std::runtime_error after timeoutMs.
template <typename T>
T runTask(QCoro::Task<T> task, int timeoutMs = 10000) {
    coro_wait_detail::Outcome<T> outcome;
    auto running = coro_wait_detail::capture(std::move(task), &outcome);
    QElapsedTimer clock;
    clock.start();
    while (!outcome.done) {
        if (clock.elapsed() > timeoutMs) {
            throw std::runtime_error("runTask: the task did not finish in time");
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    if (outcome.error) {
        std::rethrow_exception(outcome.error);
    }
    if constexpr (!std::is_void_v<T>) {
        return std::move(*outcome.value);
    }
}
