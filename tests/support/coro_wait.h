#pragma once

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <optional>
#include <stdexcept>

// Runs the event loop until the task finishes and gives its result (rethrowing its
// failure); fails the wait after timeoutMs.
template <typename T>
T runTask(QCoro::Task<T> task, int timeoutMs = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!task.isReady()) {
        if (clock.elapsed() > timeoutMs) {
            throw std::runtime_error("waitFor: the task did not finish in time");
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return QCoro::waitFor(std::move(task));
}
