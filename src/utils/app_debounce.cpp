#include "utils/app_debounce.h"

AppDebounce::AppDebounce(int milliseconds) : m_milliseconds(milliseconds) {
    m_timer.setSingleShot(true);
    // A coarse timer may fire up to 5% early; the delay is a promise to the user.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(m_milliseconds);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        std::function<void()> action = std::move(m_action);
        m_action = nullptr;
        if (action) {
            action();
        }
    });
}

AppDebounce::~AppDebounce() {
    cancel();
}

void AppDebounce::run(std::function<void()> action) {
    m_action = std::move(action);
    m_timer.start();
}

void AppDebounce::cancel() {
    m_timer.stop();
    m_action = nullptr;
}
