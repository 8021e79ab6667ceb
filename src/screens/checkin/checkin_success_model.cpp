/*
 * Receiving a cubit starts a single-shot timer whose expiry queues the kiosk's restart on that
 * cubit; the delay is one value shared by all instances and read when a timer starts.
 */
#include "screens/checkin/checkin_success_model.h"

namespace {

constexpr int kDefaultReturnMs = 5000;
int g_returnMs = kDefaultReturnMs;

}  // namespace

CheckinSuccessModel::CheckinSuccessModel(QObject* parent) : QObject(parent) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // Queued: the restart removes the page that owns this model.
        if (m_cubit) {
            QMetaObject::invokeMethod(m_cubit.data(), &CheckinCubit::restartKiosk,
                                      Qt::QueuedConnection);
        }
    });
}

void CheckinSuccessModel::setCubit(CheckinCubit* cubit) {
    if (m_cubit == cubit) {
        return;
    }
    m_cubit = cubit;
    Q_EMIT cubitChanged();
    // Swapping the cubit during the wait does not extend it; the one held at expiry is restarted.
    if (m_cubit && !m_timer.isActive()) {
        m_timer.start(g_returnMs);
    }
}

int CheckinSuccessModel::returnDelayMs() {
    return g_returnMs;
}

void CheckinSuccessModel::setReturnDelayMs(int ms) {
    // 0 is kept as a valid delay, and a timer already running is not affected.
    g_returnMs = ms < 0 ? kDefaultReturnMs : ms;
}
