#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>

#include "core/base/cubit_mixin.h"
#include "screens/forgot_pass/cubit/forgot_password_state.h"
#include "screens/verify/otp_code_source.h"

// The password reset: asks for a reset code for a user name, checks the code and sets the
// new password; nothing is stored on the device.
class ForgotPasswordCubit : public CubitMixin<ForgotPasswordState>, public OtpCodeSource {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the route")
    Q_PROPERTY(ForgotPasswordState state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString confirmedUsername READ confirmedUsername NOTIFY stateChanged)
public:
    explicit ForgotPasswordCubit(QObject* parent = nullptr);

    const QString& confirmedUsername() const { return m_confirmedUsername; }

    // True when a code was sent. From the code step (a resend) the step stays and a dialog
    // says where the code went; otherwise the code step opens and the user name is kept.
    QCoro::Task<bool> requestVerifyCode(QString username);
    QCoro::Task<bool> resend();
    QCoro::Task<> sendCodeVerify(QString code);
    QCoro::Task<> changePassword(QString newPassword);
    Q_INVOKABLE void updatePageIndex(int index);

    // The view's actions.
    Q_INVOKABLE void submitUsername(const QString& username);
    Q_INVOKABLE void submitNewPassword(const QString& newPassword);
    // Back one step; false on the first step (the screen then closes).
    Q_INVOKABLE bool goBack();

    QCoro::Task<> onCodeEntered(QString code) override { return sendCodeVerify(std::move(code)); }
    QCoro::Task<bool> onResendCode() override { return resend(); }

private:
    void setLoading(bool busy);
    SafeCallOptions busyOptions();

    QString m_confirmedUsername;
};

// The view rules of the reset's steps.
class ForgotPasswordRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr int kMinPasswordLength = 8;

    using QObject::QObject;

    // "Continue": a phone text of at least 10 characters as shown, or a valid e-mail.
    Q_INVOKABLE static bool canContinue(int loginBy, const QString& text);
    // "Reset": at least 8 characters, equal to the confirmation.
    Q_INVOKABLE static bool canReset(const QString& password, const QString& confirmation);
    // The title of a step.
    Q_INVOKABLE static QString titleFor(int pageIndex);
};
