/*
 * Keeps two horizontal scrollers in step: the side that moves first holds a driving flag, and the
 * echo that the other side reports back is dropped while it is set. A pull is stored as it moves
 * and judged only on release, where it may start an asynchronous refresh.
 */
#include "screens/appointment_list/widgets/day_grid_scroll.h"

#include <QPointer>

DayGridScroll::DayGridScroll(std::function<QCoro::Task<>()> refresh, QObject* parent)
    : QObject(parent), m_refresh(std::move(refresh)) {
    m_flagReset.setSingleShot(true);
    m_flagReset.setInterval(100);
    connect(&m_flagReset, &QTimer::timeout, this, [this] {
        m_gridDriving = false;
        m_barDriving = false;
    });
}

void DayGridScroll::gridScrolled(double x, bool userMoving) {
    if (m_barDriving) {
        return;  // the bar moved the grid
    }
    m_gridDriving = true;
    Q_EMIT barJump(x);
    // A move without a hand holds the flag only while the jump is being emitted; a hand's move
    // holds it until the movement-ended call or the timer.
    if (!userMoving) {
        m_gridDriving = false;
    }
}

void DayGridScroll::gridMovementEnded() {
    m_gridDriving = false;
}

void DayGridScroll::barScrolled(double x, bool userMoving) {
    if (m_gridDriving) {
        return;  // the grid moved the bar
    }
    m_barDriving = true;
    Q_EMIT gridJump(x);
    if (!userMoving) {
        m_barDriving = false;
    }
}

void DayGridScroll::barMovementEnded() {
    m_barDriving = false;
}

void DayGridScroll::widthComputed() {
    m_flagReset.start();
}

void DayGridScroll::pullMoved(double distance) {
    const double next = distance > 0 ? distance : 0;
    if (next != m_pull) {
        m_pull = next;
        Q_EMIT pullChanged();
    }
}

void DayGridScroll::pullReleased() {
    // Decided before m_pull is cleared: 70 triggers, 69 does not.
    const bool trigger = m_pull >= kPullTrigger && !m_refreshing;
    m_pull = 0;
    Q_EMIT pullChanged();
    if (trigger) {
        runRefresh();
    }
}

QCoro::Task<> DayGridScroll::runRefresh() {
    // This object may be destroyed during the await, so members are reached afterwards only
    // through the guard.
    QPointer<DayGridScroll> self(this);
    m_refreshing = true;
    Q_EMIT pullChanged();
    if (m_refresh) {
        QCoro::Task<> refresh = m_refresh();
        co_await std::move(refresh);
    }
    if (self) {
        self->m_refreshing = false;
        Q_EMIT self->pullChanged();
    }
}
