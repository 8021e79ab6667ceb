/*
 * Drives entry of a one-time code: it keeps the typed text, runs the countdown that decides
 * whether typing is accepted, and asks the source for a new code. The source is held as a plain
 * QObject and cast to OtpCodeSource at the moment of use, so a missing or unsuitable one leaves
 * nothing to call. A full code goes out through edited(), while resend() starts a coroutine whose
 * success restarts the countdown and so reopens the field.
 */
#include "screens/verify/enter_opt_controller.h"

#include "screens/verify/otp_code_source.h"
#include "utils/haptics.h"

namespace {

// The parameters are taken by value because the coroutine can outlive the call that started it.
// The raw source pointer may be used only while sourceObject, which tracks the same object, is not
// null.
QCoro::Task<> runResend(QPointer<EnterOptController> self, OtpCodeSource* source,
                        QPointer<QObject> sourceObject, std::function<void(bool)> done) {
    bool sent = false;
    if (sourceObject) {
        auto call = source->onResendCode();
        sent = co_await std::move(call);
    }
    // The controller can be destroyed during the wait, and the callback dereferences it unchecked.
    if (self) {
        done(sent);
    }
}

}  // namespace

EnterOptController::EnterOptController(QObject* parent) : QObject(parent) {
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &EnterOptController::tick);
}

void EnterOptController::setSource(QObject* source) {
    if (m_source == source) {
        return;
    }
    m_source = source;
    Q_EMIT sourceChanged();
}

void EnterOptController::setTickInterval(int milliseconds) {
    if (m_timer.interval() == milliseconds) {
        return;
    }
    m_timer.setInterval(milliseconds);
    Q_EMIT tickIntervalChanged();
}

QString EnterOptController::countdownTextFor(int seconds) {
    const int s = std::max(0, seconds);
    // 75 seconds give 75 / 60 = 1 and 75 % 60 = 15, so "01:15 Sec".
    return QStringLiteral("%1:%2 Sec")
        .arg(s / 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

void EnterOptController::startCountDown() {
    m_timer.stop();
    m_remaining = kSeconds;
    Q_EMIT remainingChanged();
    m_timer.start();
}

void EnterOptController::tick() {
    // The step from 1 to 0 makes the field read-only; the timer stops and expired() follows one
    // tick later, on the 61st tick of a full run.
    if (m_remaining != 0) {
        --m_remaining;
        Q_EMIT remainingChanged();
        return;
    }
    m_timer.stop();
    Q_EMIT expired();
}

void EnterOptController::edited(const QString& text) {
    if (readOnly()) {
        return;
    }
    const QString next = text.left(kCodeLength);
    // Typing a seventh character cuts back to the same six, so the code is not submitted twice.
    if (next == m_code) {
        return;
    }
    Haptics::lightImpact();
    m_code = next;
    Q_EMIT codeChanged();
    if (m_code.size() != kCodeLength) {
        return;
    }
    Q_EMIT codeCompleted(m_code);
    if (auto* source = dynamic_cast<OtpCodeSource*>(m_source.data())) {
        QCoro::Task<> confirming = source->onCodeEntered(m_code);
    }
}

void EnterOptController::setResending(bool resending) {
    if (m_resending == resending) {
        return;
    }
    m_resending = resending;
    Q_EMIT resendingChanged();
}

void EnterOptController::resend() {
    auto* source = dynamic_cast<OtpCodeSource*>(m_source.data());
    if (m_resending || !source) {
        return;
    }
    // Set before the coroutine starts, since it runs at once and may finish, clearing the flag,
    // before runResend returns.
    setResending(true);
    QPointer<EnterOptController> self(this);
    QCoro::Task<> resending = runResend(self, source, m_source, [self](bool sent) {
        // A failed resend leaves the countdown where it was.
        if (sent) {
            self->startCountDown();
        }
        self->setResending(false);
    });
}
