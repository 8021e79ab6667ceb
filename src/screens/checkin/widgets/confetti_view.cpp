/*
 * Plays the burst on a timer and paints its current pieces. play() replaces the model and step()
 * advances it; both then settle the timer, ask for a repaint and emit framed(), which keeps the
 * picture and particleCount in line with the model. A new seed or duration is only stored and
 * takes effect at the next play().
 */
#include "screens/checkin/widgets/confetti_view.h"

#include <QPainter>

ConfettiView::ConfettiView(QQuickItem* parent)
    : QQuickPaintedItem(parent), m_model(std::make_unique<ConfettiModel>(1)) {
    // Integer division gives 16 ms, so the clock runs slightly faster than 60 frames a second.
    m_timer.setInterval(1000 / ConfettiModel::kFramesPerSecond);
    connect(&m_timer, &QTimer::timeout, this, [this] { step(1); });
}

void ConfettiView::setSeed(int seed) {
    if (m_seed != seed) {
        m_seed = seed;
        Q_EMIT seedChanged();
    }
}

void ConfettiView::setDurationMs(int ms) {
    if (m_durationMs != ms) {
        m_durationMs = ms;
        Q_EMIT durationMsChanged();
    }
}

void ConfettiView::setTicking(bool ticking) {
    if (m_ticking != ticking) {
        m_ticking = ticking;
        updateTimer();
        Q_EMIT tickingChanged();
    }
}

void ConfettiView::play() {
    m_model = std::make_unique<ConfettiModel>(static_cast<quint32>(m_seed));
    m_model->play(m_durationMs);
    updateTimer();
    update();
    Q_EMIT framed();
}

void ConfettiView::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        m_model->step(height());
    }
    updateTimer();
    update();
    Q_EMIT framed();
}

void ConfettiView::updateTimer() {
    // isDone() also waits for the last piece to leave, so the clock outlives the emission.
    if (m_ticking && !m_model->isDone()) {
        if (!m_timer.isActive()) {
            m_timer.start();
        }
    } else {
        m_timer.stop();
    }
}

void ConfettiView::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->translate(width() / 2, 0);
    for (const ConfettiParticle& p : m_model->particles()) {
        painter->save();
        painter->translate(p.position);
        painter->rotate(p.angle);
        // The star's centre lies at half the width on both axes, so the height plays no part: a
        // 20x10 piece shifts by (-10, -10).
        painter->translate(-p.size.width() / 2, -p.size.width() / 2);
        painter->setBrush(p.color);
        painter->drawPath(ConfettiModel::starPath(p.size));
        painter->restore();
    }
}
