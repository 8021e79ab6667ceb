#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRandomGenerator>
#include <QSizeF>

// One confetti piece: where it is, how it moves and turns, its size and colour.
struct ConfettiParticle {
    QPointF position;
    QPointF velocity;
    qreal angle = 0;
    qreal spin = 0;
    QSizeF size;
    QColor color;
};

// The success screen's confetti as a plain particle model on a frame clock: an explosive
// burst from one point in every direction, not looping. While it plays (a set number of
// frames), each frame emits 70 pieces with a chance of 0.02, besides the first burst at the
// start; blast force 5 to 20, gravity 0.2, drag 0.05, sizes 20x10 to 30x15. The same seed
// gives the same frames.
class ConfettiModel {
public:
    static constexpr int kParticlesPerBurst = 70;
    static constexpr qreal kEmissionChance = 0.02;
    static constexpr qreal kMinBlastForce = 5;
    static constexpr qreal kMaxBlastForce = 20;
    static constexpr qreal kGravity = 0.2;
    static constexpr qreal kDrag = 0.05;
    static constexpr int kFramesPerSecond = 60;

    explicit ConfettiModel(quint32 seed = 1);

    // Starts a burst from (0, 0) that emits for `durationMs`.
    void play(int durationMs);
    // Advances one frame; pieces leave once they fall below `bottom`.
    void step(qreal bottom);
    bool isPlaying() const { return m_framesLeft > 0; }
    bool isDone() const { return m_framesLeft <= 0 && m_particles.isEmpty(); }
    const QList<ConfettiParticle>& particles() const { return m_particles; }

    static const QList<QColor>& colors();
    // The five-pointed star of a piece in its own size: outer points on a circle of radius
    // width / 2, inner points at that radius / 2.5, starting at (width, width / 2).
    static QPainterPath starPath(QSizeF size);

private:
    void burst();

    QRandomGenerator m_random;
    QList<ConfettiParticle> m_particles;
    int m_framesLeft = 0;
};
