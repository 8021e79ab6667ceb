#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <optional>

#include "core/base/cubit_mixin.h"
#include "screens/verify/cubit/verify_state.h"
#include "screens/verify/otp_code_source.h"
#include "screens/verify/verify_phone_number_arg.h"

// The phone verification that sign-in opens for an account not confirmed yet: asks for a
// code for the phone, resends it, and confirms it; a confirmed code runs the argument's
// step (sign-in again).
class VerifyCubit : public CubitMixin<VerifyState>, public OtpCodeSource {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the route")
    Q_PROPERTY(VerifyState state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY phoneChanged)
public:
    explicit VerifyCubit(std::optional<VerifyPhoneNumberArg> arg, QObject* parent = nullptr);

    const QString& phone() const { return m_phone; }
    void setPhone(const QString& phone);
    // "1" followed by the digits of the phone field.
    QString subject() const;

    QCoro::Task<bool> onSendOpt();
    QCoro::Task<bool> onReSendOpt();
    QCoro::Task<bool> onConfirmOtp(QString code);

    // "Send me a code": the code page opens when it gives true.
    Q_INVOKABLE void sendCode();
    // "Send me a code" when the page starts: the formatted text has 10 characters or more.
    Q_INVOKABLE static bool enabledAtStart(const QString& formatted);
    // After a change: the field holds 10 digits or more.
    Q_INVOKABLE static bool enabledAfterChange(const QString& text);

    QCoro::Task<> onCodeEntered(QString code) override;
    QCoro::Task<bool> onResendCode() override { return onReSendOpt(); }

Q_SIGNALS:
    void phoneChanged();
    // The code was sent: the screen goes to the code page.
    void codeSent();

private:
    void setBusy(bool busy);

    std::optional<VerifyPhoneNumberArg> m_arg;
    QString m_phone;
};
