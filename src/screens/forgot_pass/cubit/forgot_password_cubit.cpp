/*
 * Runs a password reset over three pages kept in the state: 0 takes the username, 1 the code and 2
 * the new password. The requests go through send() and safeDataCall() with busyOptions(), and a
 * success moves the page on or sets isSuccess. The username accepted on page 0 is kept in
 * m_confirmedUsername and sent with the later requests, so requestVerifyCode() has to succeed
 * there first.
 */
#include "screens/forgot_pass/cubit/forgot_password_cubit.h"

#include <QJsonObject>
#include <QPointer>

#include "core/api/auth/auth_api_client.h"
#include "core/di/get_it.h"
#include "screens/login/login_by.h"
#include "utils/dialog_utils.h"
#include "utils/email_string_ext.h"

namespace {

using Operation = QCoro::Task<BaseResponse<QString>> (AuthApiClient::*)(QJsonObject) const;

// The member pointer picks which AuthApiClient call gets the body, so the three requests share
// this one sender.
QCoro::Task<BaseResponse<QString>> send(Operation operation, QJsonObject body) {
    const auto client = getIt().get<AuthApiClient>();
    co_return co_await (client.get()->*operation)(std::move(body));
}

}  // namespace

ForgotPasswordCubit::ForgotPasswordCubit(QObject* parent)
    : CubitMixin<ForgotPasswordState>(ForgotPasswordState{}, parent) {}

void ForgotPasswordCubit::setLoading(bool busy) {
    emit(state().copyWith([busy](ForgotPasswordState& s) { s.isLoading = busy; }));
}

SafeCallOptions ForgotPasswordCubit::busyOptions() {
    QPointer<ForgotPasswordCubit> self(this);
    SafeCallOptions options;
    // The loading callback can run after the cubit is destroyed; the guarded pointer then turns it
    // into a no-op.
    options.showLoading = [self](bool busy) {
        if (self) {
            self->setLoading(busy);
        }
    };
    return options;
}

QCoro::Task<bool> ForgotPasswordCubit::requestVerifyCode(QString username) {
    QPointer<ForgotPasswordCubit> self(this);
    // The callback below writes this local through a reference. That works because this coroutine
    // stays suspended at the co_await, with its locals alive, until the task has ended.
    bool sent = false;
    const QJsonObject body{{QStringLiteral("username"), username}};
    auto call = send(&AuthApiClient::forgotPassword, body);
    auto task = safeDataCall<QString>(
        std::move(call),
        [self, username, &sent](const QString&) {
            sent = true;
            if (!self) {
                return;
            }
            // The page at the time of the answer decides. Past page 0 this was a resend, so a
            // dialog confirms it and the page stays.
            if (self->state().pageIndex != 0) {
                QCoro::Task<> shown = DialogUtils::showOkDialog(
                    QStringLiteral("The code verify was sent, please check it at ") + username);
                return;
            }
            // Stored before the page changes, so whatever reacts to page 1 can already verify or
            // resend.
            self->m_confirmedUsername = username;
            self->updatePageIndex(1);
        },
        busyOptions());
    co_await std::move(task);
    co_return sent;
}

QCoro::Task<bool> ForgotPasswordCubit::resend() {
    return requestVerifyCode(m_confirmedUsername);
}

QCoro::Task<> ForgotPasswordCubit::sendCodeVerify(QString code) {
    QPointer<ForgotPasswordCubit> self(this);
    const QJsonObject body{{QStringLiteral("username"), m_confirmedUsername},
                           {QStringLiteral("code"), code}};
    auto call = send(&AuthApiClient::sendCodeVerify, body);
    auto task = safeDataCall<QString>(
        std::move(call),
        [self](const QString&) {
            if (self) {
                self->updatePageIndex(2);
            }
        },
        busyOptions());
    co_await std::move(task);
}

QCoro::Task<> ForgotPasswordCubit::changePassword(QString newPassword) {
    QPointer<ForgotPasswordCubit> self(this);
    const QJsonObject body{{QStringLiteral("newPassword"), newPassword},
                           {QStringLiteral("username"), m_confirmedUsername}};
    auto call = send(&AuthApiClient::changePassword, body);
    auto task = safeDataCall<QString>(
        std::move(call),
        [self](const QString&) {
            if (self) {
                self->emit(
                    self->state().copyWith([](ForgotPasswordState& s) { s.isSuccess = true; }));
            }
        },
        busyOptions());
    co_await std::move(task);
}

void ForgotPasswordCubit::updatePageIndex(int index) {
    emit(state().copyWith([index](ForgotPasswordState& s) { s.pageIndex = index; }));
}

void ForgotPasswordCubit::submitUsername(const QString& username) {
    // A submit during a running request is dropped, not queued.
    if (!state().isLoading) {
        QCoro::Task<bool> requested = requestVerifyCode(username);
    }
}

void ForgotPasswordCubit::submitNewPassword(const QString& newPassword) {
    if (!state().isLoading) {
        QCoro::Task<> changing = changePassword(newPassword);
    }
}

bool ForgotPasswordCubit::goBack() {
    const int index = state().pageIndex;
    // Steps from 2 to 1 and from 1 to 0; on page 0 the state stays as it is and false tells the
    // caller that no step was taken.
    if (index <= 0) {
        return false;
    }
    updatePageIndex(index - 1);
    return true;
}

bool ForgotPasswordRules::canContinue(int loginBy, const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    // For a phone login the length alone decides: 9 characters are refused and 10 pass. Other
    // loginBy values are judged as an e-mail.
    return loginBy == static_cast<int>(LoginBy::phone) ? text.size() >= 10
                                                       : EmailStringExt::emailValid(text);
}

bool ForgotPasswordRules::canReset(const QString& password, const QString& confirmation) {
    // The minimum itself is accepted, and equality spares the confirmation a length check of its
    // own.
    return password.size() >= kMinPasswordLength && password == confirmation;
}

QString ForgotPasswordRules::titleFor(int pageIndex) {
    switch (pageIndex) {
        case 1:
            return QStringLiteral("Verification account");
        case 2:
            return QStringLiteral("Reset password");
        default:
            return QStringLiteral("Forgot your password?");
    }
}
