#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickPaintedItem>
#include <QTimer>
#include <memory>

#include "screens/checkin/widgets/confetti_model.h"

// Draws a ConfettiModel burst from the item's top centre. The frame clock is a timer of
// its own while `ticking`; tests turn it off and call step() to reach a frame.
class ConfettiView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int seed READ seed WRITE setSeed NOTIFY seedChanged)
    Q_PROPERTY(int durationMs READ durationMs WRITE setDurationMs NOTIFY durationMsChanged)
    Q_PROPERTY(bool ticking READ ticking WRITE setTicking NOTIFY tickingChanged)
    Q_PROPERTY(int particleCount READ particleCount NOTIFY framed)
public:
    explicit ConfettiView(QQuickItem* parent = nullptr);

    int seed() const { return m_seed; }
    void setSeed(int seed);
    int durationMs() const { return m_durationMs; }
    void setDurationMs(int ms);
    bool ticking() const { return m_ticking; }
    void setTicking(bool ticking);
    int particleCount() const { return static_cast<int>(m_model->particles().size()); }

    // Starts the burst (again) with the current seed.
    Q_INVOKABLE void play();
    // Advances the given number of frames.
    Q_INVOKABLE void step(int frames = 1);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void seedChanged();
    void durationMsChanged();
    void tickingChanged();
    void framed();

private:
    void updateTimer();

    std::unique_ptr<ConfettiModel> m_model;
    QTimer m_timer;
    int m_seed = 1;
    int m_durationMs = 5000;
    bool m_ticking = true;
};
