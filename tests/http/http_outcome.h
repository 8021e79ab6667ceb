/*
 * Turns requests into plain values that a test can inspect, one at a time or many at once.
 * outcomeOf catches a DioException into an HttpOutcome, and waitAll runs the event loop until all
 * such tasks are ready. Other exceptions are not caught and leave through the task.
 */
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/network/dio_client.h"
#include "core/network/dio_exception.h"

// What one request ended with.
struct HttpOutcome {
    // outcomeOf fills one of the two, never both.
    std::optional<DioResponse> response;
    std::optional<DioException> error;

    int status() const {
        if (response) {
            return response->statusCode;
        }
        // 0 stands for a failure without an answer, such as a timeout.
        return error ? error->statusCode().value_or(0) : 0;
    }
};

inline QCoro::Task<HttpOutcome> outcomeOf(DioClient& dio, RequestOptions options) {
    HttpOutcome out;
    try {
        out.response = co_await dio.fetch(std::move(options));
    } catch (const DioException& e) {
        out.error = e;
    }
    co_return out;
}

// Runs the event loop until every task has finished; throws after timeoutMs.
inline std::vector<HttpOutcome> waitAll(std::vector<QCoro::Task<HttpOutcome>> tasks,
                                        int timeoutMs = 10000) {
    QElapsedTimer clock;
    clock.start();
    auto allReady = [&tasks] {
        for (const auto& t : tasks) {
            if (!t.isReady()) {
                return false;
            }
        }
        return true;
    };
    while (!allReady()) {
        if (clock.elapsed() > timeoutMs) {
            throw std::runtime_error("waitAll: a request did not finish in time");
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    std::vector<HttpOutcome> out;
    for (auto& t : tasks) {
        // The task is ready by now, so this only unpacks it; out[i] belongs to tasks[i].
        out.push_back(QCoro::waitFor(std::move(t)));
    }
    return out;
}
