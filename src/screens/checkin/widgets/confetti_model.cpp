/*
 * Simulates confetti as a list of particles. play() drops the old ones, sets how many frames may
 * still emit and throws the first burst; step() then advances the whole list by one frame per
 * call. All randomness comes from the one seeded generator, so the order of the draws determines
 * the picture.
 */
#include "screens/checkin/widgets/confetti_model.h"

#include <QtMath>

ConfettiModel::ConfettiModel(quint32 seed) : m_random(seed) {}

const QList<QColor>& ConfettiModel::colors() {
    static const QList<QColor> palette{QColor(0x4C, 0xAF, 0x50), QColor(0x21, 0x96, 0xF3),
                                       QColor(0xE9, 0x1E, 0x63), QColor(0xFF, 0x98, 0x00),
                                       QColor(0x9C, 0x27, 0xB0)};
    return palette;
}

QPainterPath ConfettiModel::starPath(QSizeF size) {
    // Only the width counts. A width of 20 gives an outer radius of 10 and an inner one of 4, with
    // tips 72 degrees apart and the notches halfway between them.
    const qreal h = size.width() / 2;
    const qreal inner = h / 2.5;
    QPainterPath path;
    path.moveTo(2 * h, h);
    for (int i = 0; i < 5; ++i) {
        const qreal a = i * 2 * M_PI / 5;
        path.lineTo(h + h * qCos(a), h + h * qSin(a));
        path.lineTo(h + inner * qCos(a + M_PI / 5), h + inner * qSin(a + M_PI / 5));
    }
    path.closeSubpath();
    return path;
}

void ConfettiModel::play(int durationMs) {
    m_particles.clear();
    // Multiplying before dividing keeps short durations: 500 / 1000 alone would be 0 in integers.
    m_framesLeft = durationMs * kFramesPerSecond / 1000;
    burst();
}

void ConfettiModel::burst() {
    for (int i = 0; i < kParticlesPerBurst; ++i) {
        ConfettiParticle p;
        const qreal direction = m_random.generateDouble() * 2 * M_PI;
        const qreal force =
            kMinBlastForce + m_random.generateDouble() * (kMaxBlastForce - kMinBlastForce);
        p.position = QPointF(0, 0);
        p.velocity = QPointF(force * qCos(direction), force * qSin(direction));
        p.angle = m_random.generateDouble() * 360;
        // Gives a turn between -10 and 10 per step, so pieces rotate both ways.
        p.spin = (m_random.generateDouble() - 0.5) * 20;
        // One draw scales both sides, which keeps the 2:1 shape from 20 x 10 up to 30 x 15.
        const qreal grow = m_random.generateDouble();
        p.size = QSizeF(20 + 10 * grow, 10 + 5 * grow);
        p.color = colors().at(static_cast<int>(m_random.bounded(colors().size())));
        m_particles.append(p);
    }
}

void ConfettiModel::step(qreal bottom) {
    // The frame budget limits new bursts only; particles already thrown keep moving after it
    // reaches 0.
    if (m_framesLeft > 0) {
        --m_framesLeft;
        if (m_random.generateDouble() < kEmissionChance) {
            burst();
        }
    }
    for (ConfettiParticle& p : m_particles) {
        p.velocity = QPointF(p.velocity.x() * (1 - kDrag), p.velocity.y() * (1 - kDrag) + kGravity);
        p.position += p.velocity;
        p.angle += p.spin;
    }
    // Only passing the lower edge removes a particle; one above or beside the view stays in the
    // list.
    m_particles.removeIf([bottom](const ConfettiParticle& p) { return p.position.y() > bottom; });
}
