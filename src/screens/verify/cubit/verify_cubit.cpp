/*
 * Requests, resends and confirms a one-time code for the phone kept here as formatted text.
 * sendCode runs onSendOpt and emits codeSent on success; onCodeEntered leads to onConfirmOtp,
 * which runs the page argument's callback once the server confirms. Sending and resending raise
 * the busy state, while confirming shows the dot overlay instead. Failed requests are caught here
 * and come back as false, and the cubit is reached through a guarded pointer after each wait
 * because its page may have gone.
 */
#include "screens/verify/cubit/verify_cubit.h"

#include <QJsonObject>
#include <QPointer>

#include "core/api/auth/auth_api_client.h"
#include "core/api/user/user_api_client.h"
#include "core/base/safe_data_call.h"
#include "core/di/get_it.h"
#include "core/logging/app_logger.h"
#include "core/network/dio_exception.h"
#include "models/auth/confirm_otp.h"
#include "utils/animation_loading.h"
#include "utils/dialog_utils.h"
#include "utils/email_string_ext.h"
#include "utils/formatters/app_phone_formatter.h"

namespace {

// The phone is taken by value so that it lives in the coroutine's frame for the whole request.
QCoro::Task<> askForCode(QString phone) {
    const auto client = getIt().get<UserApiClient>();
    co_await client->getOtp(std::move(phone));
}

QCoro::Task<BaseResponse<QJsonValue>> askForNewCode(QJsonObject body) {
    const auto client = getIt().get<AuthApiClient>();
    co_return co_await client->resendOpt(std::move(body));
}

QCoro::Task<BaseResponse<QJsonValue>> confirmCode(ConfirmOTP code) {
    const auto client = getIt().get<AuthApiClient>();
    co_return co_await client->confirmOpt(std::move(code));
}

// The "message" of an answer's body, if any.
QString bodyMessage(const DioException& e) {
    // No response, a body that is not an object, and a message that is missing or not a string all
    // give an empty text.
    if (!e.response() || !e.response()->data.isObject()) {
        return {};
    }
    return e.response()->data.toObject().value(QStringLiteral("message")).toString();
}

void showDialog(const QString& message) {
    try {
        // The task is dropped, so the caller does not wait for the user to close the dialog.
        QCoro::Task<> shown = DialogUtils::showOkDialog(message);
    } catch (...) {
        // Logged and not passed on: onConfirmOtp also calls this from a catch block, where an
        // escaping exception would skip the dismissal of the overlay.
        logError(QStringLiteral("OTP confirm error dialog failed"),
                 {.error = currentLoggedError()});
    }
}

}  // namespace

VerifyCubit::VerifyCubit(std::optional<VerifyPhoneNumberArg> arg, QObject* parent)
    : CubitMixin<VerifyState>(VerifyState{}, parent), m_arg(std::move(arg)) {
    const QString username = m_arg ? m_arg->username.value_or(QString()) : QString();
    // Formats the username as if it had been typed into an empty field; a missing argument or
    // username gives the formatter an empty text.
    m_phone = AppPhoneFormatter().formatEditUpdate(EditValue{}, EditValue::atEnd(username)).text;
}

void VerifyCubit::setPhone(const QString& phone) {
    if (m_phone == phone) {
        return;
    }
    m_phone = phone;
    Q_EMIT phoneChanged();
}

QString VerifyCubit::subject() const {
    // All three requests use this form, so a code is confirmed under the name it was requested
    // for. A raw phone of 5551234567 becomes 15551234567.
    return QStringLiteral("1") + EmailStringExt::rawPhone(m_phone);
}

bool VerifyCubit::enabledAtStart(const QString& formatted) {
    // Counts every character, punctuation included: "(555) 123-" has ten and passes.
    return formatted.size() >= 10;
}

bool VerifyCubit::enabledAfterChange(const QString& text) {
    // Counts what rawPhone leaves, not the text as shown, so the two rules can differ for the same
    // phone.
    return EmailStringExt::rawPhone(text).size() >= 10;
}

void VerifyCubit::setBusy(bool busy) {
    emit(VerifyState{busy});
}

QCoro::Task<bool> VerifyCubit::onSendOpt() {
    QPointer<VerifyCubit> self(this);
    setBusy(true);
    // Starts as true because askForCode returns no answer to inspect; only an exception means
    // failure.
    bool sent = true;
    try {
        auto call = askForCode(subject());
        co_await std::move(call);
    } catch (...) {
        sent = false;
        safe_call::handleCaughtError(SafeCallOptions{});
    }
    if (self) {
        self->setBusy(false);
    }
    co_return sent;
}

void VerifyCubit::sendCode() {
    // A second tap during a running request is ignored, so it asks for no second code.
    if (state().busy) {
        return;
    }
    QPointer<VerifyCubit> self(this);
    // The pointer is a parameter and not a capture: captures die with the lambda when sendCode
    // returns, while parameters are copied into the coroutine's frame.
    auto run = [](QPointer<VerifyCubit> self) -> QCoro::Task<> {
        auto sending = self->onSendOpt();
        const bool sent = co_await std::move(sending);
        if (sent && self) {
            Q_EMIT self->codeSent();
        }
    };
    QCoro::Task<> started = run(self);
}

QCoro::Task<bool> VerifyCubit::onReSendOpt() {
    QPointer<VerifyCubit> self(this);
    setBusy(true);
    bool sent = false;
    try {
        auto call = askForNewCode(QJsonObject{{QStringLiteral("username"), subject()}});
        const BaseResponse<QJsonValue> answer = co_await std::move(call);
        // Unlike the first request, this one returns an answer, and a reply without success true
        // counts as a failure too.
        sent = answer.success == true;
    } catch (...) {
        sent = false;
        // The failure bar below tells the user.
        safe_call::handleCaughtError(SafeCallOptions{.silent = true});
    }
    if (self) {
        self->setBusy(false);
    }
    if (!sent) {
        DialogUtils::showFailedToast(QStringLiteral("Re send opt failed"));
    }
    co_return sent;
}

QCoro::Task<> VerifyCubit::onCodeEntered(QString code) {
    auto confirming = onConfirmOtp(std::move(code));
    co_await std::move(confirming);
}

QCoro::Task<bool> VerifyCubit::onConfirmOtp(QString code) {
    QPointer<VerifyCubit> self(this);
    AnimationLoading::showDotLoading();
    ConfirmOTP body;
    body.code = code;
    body.username = subject();
    bool confirmed = false;
    try {
        auto call = confirmCode(body);
        const BaseResponse<QJsonValue> answer = co_await std::move(call);
        // Taken down before the callback or the dialog, so the overlay does not cover what they
        // show.
        AnimationLoading::dismiss();
        // Only an answer that reports success confirms the phone.
        if (answer.success == true) {
            confirmed = true;
            // If the cubit was destroyed during the request, the callback is skipped but the
            // result is still true.
            if (self && self->m_arg && self->m_arg->onConfirmed) {
                self->m_arg->onConfirmed();
            }
        } else {
            showDialog(answer.message.value_or(QString()));
        }
        co_return confirmed;
    } catch (const DioException& e) {
        // Logged here; the dialog shows the body's own message.
        safe_call::handleDioError(e, SafeCallOptions{.silent = true});
        const std::optional<int> status = e.statusCode();
        // Answers with 401 or 403 show no dialog here. An absent status differs from both, so the
        // dialog is shown then as well.
        if (status != 401 && status != 403) {
            showDialog(bodyMessage(e));
        }
    } catch (...) {
        safe_call::handleCaughtError(SafeCallOptions{});
    }
    // Serves the two catch paths; a completed request has already dismissed the overlay and
    // returned.
    AnimationLoading::dismiss();
    co_return false;
}
