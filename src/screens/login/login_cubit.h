#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>

#include "core/base/cubit_mixin.h"
#include "models/auth/login_model.h"
#include "screens/login/login_screen_argument.h"
#include "screens/login/login_state.h"

// The sign-in holder: sends the user name and password, stores the session and opens the
// shop list; an account that is not confirmed yet goes to the phone verification.
class LoginCubit : public CubitMixin<LoginState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the route")
    Q_PROPERTY(LoginState state READ state NOTIFY stateChanged)
    // What the fields start with (the route's argument).
    Q_PROPERTY(QString prefillPhone READ prefillPhone CONSTANT)
    Q_PROPERTY(QString prefillPassword READ prefillPassword CONSTANT)
public:
    static inline const QString kNotConfirmed = QStringLiteral("User is not confirmed.");

    explicit LoginCubit(LoginScreenArgument prefill = {}, QObject* parent = nullptr);

    QString prefillPhone() const { return m_prefill.phone; }
    QString prefillPassword() const { return m_prefill.password; }

    // Signs in; completes after the success or failure step. isOverlayLoading reports the
    // request through the global loading overlay; isRetry marks the attempt after a
    // confirmed code, whose failure never opens the verification again.
    QCoro::Task<> login(QString username, QString password, bool isOverlayLoading = false,
                        bool isRetry = false);
    // The screen's "Login": the user name built from the tab, dial code and field text.
    Q_INVOKABLE void submit(int loginBy, const QString& dialCode, const QString& text,
                            const QString& password);
    Q_INVOKABLE void showPass();
    Q_INVOKABLE void selectCheckin();

    // The stored "mode": check-in only when chosen on a tablet.
    static QString modeFor(bool checkinChosen, bool isTablet);

private:
    void onSignedIn(const LoginModel& model, bool isRetry);
    void onFailed(const QString& message, const QString& username, const QString& password,
                  bool isRetry);

    LoginScreenArgument m_prefill;
};
