#pragma once

#include <QTimer>
#include <functional>

// Runs only the last of a burst of actions, `milliseconds` after the last call (every
// screen uses 500 ms). Each screen owns its instances and cancels them when it closes;
// destroying an instance cancels it too.
class AppDebounce {
public:
    explicit AppDebounce(int milliseconds);
    ~AppDebounce();
    AppDebounce(const AppDebounce&) = delete;
    AppDebounce& operator=(const AppDebounce&) = delete;

    int milliseconds() const { return m_milliseconds; }

    // Replaces the pending action, if any, and runs this one after the delay.
    void run(std::function<void()> action);
    // Drops the pending action, if any.
    void cancel();

private:
    int m_milliseconds;
    QTimer m_timer;
    std::function<void()> m_action;
};
