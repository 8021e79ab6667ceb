#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QTimer>

// The code-entry view's behaviour: six characters, the 60-second countdown in one-second
// steps (the field is read-only at 0), and the resend that restarts it.
class EnterOptController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A holder that implements OtpCodeSource.
    Q_PROPERTY(QObject* source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString code READ code NOTIFY codeChanged)
    Q_PROPERTY(int remainingSeconds READ remainingSeconds NOTIFY remainingChanged)
    Q_PROPERTY(QString countdownText READ countdownText NOTIFY remainingChanged)
    Q_PROPERTY(bool readOnly READ readOnly NOTIFY remainingChanged)
    Q_PROPERTY(bool resending READ resending NOTIFY resendingChanged)
    Q_PROPERTY(int tickInterval READ tickInterval WRITE setTickInterval NOTIFY tickIntervalChanged)
public:
    static constexpr int kCodeLength = 6;
    static constexpr int kSeconds = 60;

    explicit EnterOptController(QObject* parent = nullptr);

    QObject* source() const { return m_source; }
    void setSource(QObject* source);
    const QString& code() const { return m_code; }
    int remainingSeconds() const { return m_remaining; }
    QString countdownText() const { return countdownTextFor(m_remaining); }
    bool readOnly() const { return m_remaining <= 0; }
    bool resending() const { return m_resending; }
    int tickInterval() const { return m_timer.interval(); }
    void setTickInterval(int milliseconds);

    // "01:00 Sec" ... "00:00 Sec".
    static QString countdownTextFor(int seconds);

    // Back to 60 seconds, counting.
    Q_INVOKABLE void startCountDown();
    // The field's text changed: kept to six characters; six of them go to the source.
    Q_INVOKABLE void edited(const QString& text);
    Q_INVOKABLE void resend();
    // One step of the countdown (the timer's, or a test's).
    Q_INVOKABLE void tick();

Q_SIGNALS:
    void sourceChanged();
    void codeChanged();
    void remainingChanged();
    void resendingChanged();
    void tickIntervalChanged();
    // Six characters were entered: the keyboard closes.
    void codeCompleted(const QString& code);
    // The time ran out: the focus leaves the field.
    void expired();

private:
    void setResending(bool resending);

    QPointer<QObject> m_source;
    QString m_code;
    int m_remaining = kSeconds;
    bool m_resending = false;
    QTimer m_timer;
};
