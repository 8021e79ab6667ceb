/*
 * Delays searches while the user types, using a single-shot timer that doubles as the pending
 * flag.
 */
#include "components/forms/search_field_debounce.h"

SearchFieldDebounce::SearchFieldDebounce(QObject* parent) : QObject(parent) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // The single-shot timer is already inactive here, so listeners read pending as false.
        Q_EMIT pendingChanged();
        Q_EMIT search(m_text.trimmed());
    });
}

void SearchFieldDebounce::setDelay(int milliseconds) {
    if (m_delay == milliseconds) {
        return;
    }
    m_delay = milliseconds;
    Q_EMIT delayChanged();
}

void SearchFieldDebounce::edited(const QString& text) {
    m_text = text;
    // Starting a running timer restarts it, so only the last edit is searched. A new delay applies
    // from the next edit.
    m_timer.start(std::max(m_delay, 0));
    Q_EMIT pendingChanged();
    setHasText(!text.isEmpty());
}

void SearchFieldDebounce::cleared() {
    // Stops the timer first, so the old text cannot be searched after the empty one.
    cancel();
    setHasText(false);
    Q_EMIT search(QString());
}

void SearchFieldDebounce::cancel() {
    if (m_timer.isActive()) {
        m_timer.stop();
        Q_EMIT pendingChanged();
    }
}

void SearchFieldDebounce::setHasText(bool hasText) {
    if (m_hasText == hasText) {
        return;
    }
    m_hasText = hasText;
    Q_EMIT hasTextChanged();
}
