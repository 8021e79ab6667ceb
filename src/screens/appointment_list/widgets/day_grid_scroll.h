#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QTimer>
#include <functional>

// The day grid's scroll decisions: the grid and the bottom scroll bar mirror each other
// sideways without feeding back, and dragging the grid down past its top refreshes the
// day. The view reports offsets; the jumps come back as signals.
class DayGridScroll : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the day grid")
    Q_PROPERTY(double pullDistance READ pullDistance NOTIFY pullChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY pullChanged)
public:
    // How far past the top a release must be to refresh.
    static constexpr double kPullTrigger = 70;

    explicit DayGridScroll(std::function<QCoro::Task<>()> refresh, QObject* parent = nullptr);

    // The grid's horizontal offset changed; userMoving while a hand moves it.
    Q_INVOKABLE void gridScrolled(double x, bool userMoving);
    Q_INVOKABLE void gridMovementEnded();
    Q_INVOKABLE void barScrolled(double x, bool userMoving);
    Q_INVOKABLE void barMovementEnded();
    // After each column width computation both mirroring flags clear 100 ms later.
    void widthComputed();
    bool gridDriving() const { return m_gridDriving; }
    bool barDriving() const { return m_barDriving; }

    // How far the grid is dragged past its top (0 when not).
    Q_INVOKABLE void pullMoved(double distance);
    // The hand let go: far enough past the top refreshes the day once.
    Q_INVOKABLE void pullReleased();
    double pullDistance() const { return m_pull; }
    bool refreshing() const { return m_refreshing; }

Q_SIGNALS:
    void barJump(double x);
    void gridJump(double x);
    void pullChanged();

private:
    QCoro::Task<> runRefresh();

    std::function<QCoro::Task<>()> m_refresh;
    bool m_gridDriving = false;
    bool m_barDriving = false;
    QTimer m_flagReset;
    double m_pull = 0;
    bool m_refreshing = false;
};
