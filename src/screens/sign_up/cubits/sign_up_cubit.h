#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QStringList>
#include <chrono>
#include <optional>

#include "core/base/cubit_mixin.h"
#include "models/auth/sign_up_dto.h"
#include "screens/sign_up/cubits/sign_up_state.h"
#include "screens/verify/otp_code_source.h"

// The owner sign-up shared by "Create an account", "Create your login" and the phone
// verification: the six fields, the button rules, the account registration with the code
// request, the code's confirmation that fills the shop draft, and the new owner's sign-in.
class SignUpCubit : public CubitMixin<SignUpState>, public OtpCodeSource {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the route")
    Q_PROPERTY(SignUpState state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY fieldsChanged)
    Q_PROPERTY(QString businessName READ businessName WRITE setBusinessName NOTIFY fieldsChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY fieldsChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY fieldsChanged)
    Q_PROPERTY(
        QString passwordConfirm READ passwordConfirm WRITE setPasswordConfirm NOTIFY fieldsChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY fieldsChanged)
    Q_PROPERTY(QStringList industries READ industries CONSTANT)
    // The verification page's dial-code box: "+" and the shop's code, or "+1".
    Q_PROPERTY(QString dialCode READ dialCode CONSTANT)
public:
    static inline const QString kShortPassword =
        QStringLiteral("The password must be more than 8 characters long.");
    static inline const QString kPasswordMismatch =
        QStringLiteral("The password and password confirmation do not match.");
    static inline const QString kVerifyFailed = QStringLiteral("Verify failed, please try again");

    explicit SignUpCubit(QObject* parent = nullptr);

    const QString& name() const { return m_name; }
    const QString& businessName() const { return m_businessName; }
    const QString& phone() const { return m_phone; }
    const QString& password() const { return m_password; }
    const QString& passwordConfirm() const { return m_passwordConfirm; }
    const QString& email() const { return m_email; }
    void setName(const QString& text) { setField(m_name, text); }
    void setBusinessName(const QString& text) { setField(m_businessName, text); }
    void setPhone(const QString& text) { setField(m_phone, text); }
    void setPassword(const QString& text) { setField(m_password, text); }
    void setPasswordConfirm(const QString& text) { setField(m_passwordConfirm, text); }
    void setEmail(const QString& text) { setField(m_email, text); }
    QStringList industries() const;
    QString dialCode() const;

    // The waits around the code confirmation (tests shorten them).
    void setConfirmWait(std::chrono::milliseconds wait) { m_confirmWait = wait; }
    void setLoginHold(std::chrono::milliseconds hold) { m_loginHold = hold; }

    // "Next": both names given (untrimmed) and a valid e-mail.
    static bool nextAllowed(const QString& name, const QString& businessName, const QString& email);
    // "Sign up": ten characters of the formatted phone, a password and its confirmation.
    static bool signUpAllowed(const QString& phone, const QString& password,
                              const QString& confirm);
    // The password rule that "Sign up" fails, as its dialog text, or "" when both pass.
    static QString passwordProblem(const QString& password, const QString& confirm);
    // "Send me a code" on the sign-up's phone page: the length rule, and while the
    // "already registered" notice shows, a phone that differs from the page's first one.
    // The phone page's length rule: by the formatted text when it starts, by the digits
    // after each change.
    Q_INVOKABLE static bool phoneAllowsAtStart(const QString& formatted);
    Q_INVOKABLE static bool phoneAllowsAfterChange(const QString& text);
    Q_INVOKABLE static bool sendAllowed(bool lengthAllows, bool tryToLogin, const QString& text,
                                        const QString& oldPhone);

    Q_INVOKABLE void onChangeIndustry(const QString& industry);
    // "Sign up": checks the password rules and opens the verification.
    Q_INVOKABLE void onVerifyData();
    // "Send me a code": the code page opens when the account was registered and a code sent.
    Q_INVOKABLE void sendCode();
    // "Please log in instead": the sign-in screen with the phone and password typed here.
    Q_INVOKABLE void logInInstead();
    Q_INVOKABLE void openTermsOfService();
    Q_INVOKABLE void openPrivacyPolicy();

    QCoro::Task<std::optional<SignUpDTO>> onSignUp();
    // Asks for the phone's code: nothing once it is sent, else the failure's text for the
    // user (the empty text when there is nothing to tell: signed out, cancelled). Logged
    // here; the caller tells the user, so that one failed sign-up shows one dialog.
    QCoro::Task<std::optional<QString>> onSendOpt();
    QCoro::Task<bool> onSignUpAndVerifyPhone();
    QCoro::Task<bool> onReSendOpt();
    // Confirms the code; a confirmed code fills the shop draft.
    QCoro::Task<bool> onConfirm(QString code);
    // The new owner's sign-in with a fresh sign-in holder, after a confirmed code.
    QCoro::Task<> signInAsOwner();

    // The code page: confirm, then sign in.
    QCoro::Task<> onCodeEntered(QString code) override;
    QCoro::Task<bool> onResendCode() override { return onReSendOpt(); }

    // "1" followed by the phone's digits (registration, code request and resend).
    QString subject() const;
    // The confirmation's user name: the shop's phone code or "1", then the digits.
    QString confirmUserName() const;
    SignUpDTO signUpBody() const;

Q_SIGNALS:
    void fieldsChanged();
    void codeSent();

private:
    void setField(QString& field, const QString& text);
    // Recomputes both button flags after any field changed.
    void listener();

    QString m_name;
    QString m_businessName;
    QString m_phone;
    QString m_password;
    QString m_passwordConfirm;
    QString m_email;
    std::chrono::milliseconds m_confirmWait{500};
    std::chrono::milliseconds m_loginHold{2000};
};
