#pragma once

// Event-loop waits shared by the benchmarks.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <functional>

namespace bench {

// Runs the event loop until done() holds; false when it still does not after timeoutMs.
inline bool spinUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Makes the change, asks for a frame and waits until the window has rendered it.
inline bool nextFrame(QQuickWindow& window, const std::function<void()>& change,
                      int timeoutMs = 5000) {
    bool swapped = false;
    const auto c = QObject::connect(&window, &QQuickWindow::frameSwapped, &window,
                                    [&swapped] { swapped = true; });
    if (change) {
        change();
    }
    window.requestUpdate();
    const bool ok = spinUntil([&swapped] { return swapped; }, timeoutMs);
    QObject::disconnect(c);
    return ok;
}

}  // namespace bench
