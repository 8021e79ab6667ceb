/*
 * Moves toasts from a waiting line to the screen, driven by one single-shot timer.
 */
#include "utils/toast_queue.h"

#include "components/theme/theme.h"

ToastQueue::ToastQueue(QObject* parent) : QObject(parent) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ToastQueue::expire);
}

void ToastQueue::enqueue(ToastKind kind, const QString& text, std::chrono::milliseconds duration) {
    // A negative duration becomes 0, which expires as soon as the event loop runs the timer.
    m_waiting.push_back({kind, text, std::max(duration, std::chrono::milliseconds(0))});
    if (!m_showing) {
        showNext();
    } else {
        // The toast on screen stays as it is, but pending has grown and shares this signal.
        Q_EMIT currentChanged();
    }
}

QColor ToastQueue::color() const {
    switch (m_current.kind) {
        case ToastKind::Success:
            return QColor(theme::rgb::toastSuccess);
        case ToastKind::Failed:
            return QColor(theme::rgb::toastError);
        case ToastKind::Plain:
            break;
    }
    return QColor(theme::rgb::inverseFill);
}

void ToastQueue::showNext() {
    if (m_waiting.empty()) {
        return;
    }
    m_current = m_waiting.front();
    m_waiting.pop_front();
    m_showing = true;
    m_timer.start(m_current.duration);
    Q_EMIT currentChanged();
}

void ToastQueue::expire() {
    m_showing = false;
    // Reported before the next toast is taken, so views see showing turn false between two toasts.
    Q_EMIT currentChanged();
    showNext();
}
