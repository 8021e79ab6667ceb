/*
 * Drives sign-up from the typed fields to a signed-in owner. Each field edit recomputes which
 * buttons are enabled; a valid password pair then opens the phone verification page with this same
 * cubit. There the account is created and a code is requested side by side, and a confirmed code
 * fills the shared shop draft before the owner is signed in. The steps are coroutines that can
 * outlive the cubit, so they hold a QPointer or local copies and check before touching members
 * after a wait.
 */
#include "screens/sign_up/cubits/sign_up_cubit.h"

#include <QCoro/QCoroTimer>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QPointer>

#include "components/web_view/web_page_view.h"
#include "constants/config.h"
#include "constants/data_constants.h"
#include "core/api/auth/auth_api_client.h"
#include "core/api/user/user_api_client.h"
#include "core/base/safe_data_call.h"
#include "core/di/get_it.h"
#include "core/logging/app_logger.h"
#include "core/network/dio_exception.h"
#include "models/auth/confirm_otp.h"
#include "routes/app_navigator.h"
#include "screens/create_shop/data_holder/create_shop_data_holder.h"
#include "screens/login/login_cubit.h"
#include "screens/login/login_screen_argument.h"
#include "screens/verify/cubit/verify_cubit.h"
#include "utils/animation_loading.h"
#include "utils/dialog_utils.h"
#include "utils/email_string_ext.h"
#include "utils/string_ext.h"

namespace {

// The client is held in this coroutine's frame until the answer arrives, which is why the call is
// awaited here instead of its task being returned. The helpers below follow the same pattern.
QCoro::Task<BaseResponse<SignUpDTO>> sendSignUp(SignUpDTO body) {
    const auto client = getIt().get<AuthApiClient>();
    co_return co_await client->signup(std::move(body));
}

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

// Opens the OK dialog without waiting for it.
void showSignUpDialog(const QString& message) {
    try {
        // Dropping a QCoro task does not cancel it, so the dialog stays up after this function
        // returns.
        QCoro::Task<> shown = DialogUtils::showOkDialog(message);
    } catch (...) {
        logError(QStringLiteral("signup error dialog failed"), {.error = currentLoggedError()});
    }
}

// Gives the shop's phone code without spaces around it or leading plus signs: " +44 " becomes
// "44". A missing code gives an empty text, and the callers then fall back to "1".
QString shopCode() {
    QString code = DataConstants::shopData.phoneCode.value_or(QString()).trimmed();
    while (code.startsWith(QLatin1Char('+'))) {
        code.remove(0, 1);
    }
    return code;
}

// The URL is taken by value, so the coroutine owns it even when the caller drops the task at once.
QCoro::Task<> showPage(QString url) {
    co_await showWebView(std::move(url));
}

}  // namespace

SignUpCubit::SignUpCubit(QObject* parent) : CubitMixin<SignUpState>(SignUpState{}, parent) {}

QStringList SignUpCubit::industries() const {
    // The leading :: picks the free function; without it the method would call itself.
    return ::industries();
}

QString SignUpCubit::dialCode() const {
    const QString code = shopCode();
    return QStringLiteral("+") + (code.isEmpty() ? QStringLiteral("1") : code);
}

// Common path of the field setters, where `field` refers to one of the cubit's own members. An
// equal text returns early, so a view writing back what it has just read causes no signals. The
// new value must be stored before listener() runs, since that reads the members again.
void SignUpCubit::setField(QString& field, const QString& text) {
    if (field == text) {
        return;
    }
    field = text;
    Q_EMIT fieldsChanged();
    listener();
}

bool SignUpCubit::nextAllowed(const QString& name, const QString& businessName,
                              const QString& email) {
    return !name.isEmpty() && !businessName.isEmpty() && StringExt::isValidEmail(email);
}

// Only asks that the confirmation is filled in; whether it equals the password is left to
// passwordProblem when the user goes on.
bool SignUpCubit::signUpAllowed(const QString& phone, const QString& password,
                                const QString& confirm) {
    return phone.size() >= 10 && !password.isEmpty() && !confirm.isEmpty();
}

// An empty result means no problem. Length is tested first, so a short password with a different
// confirmation is reported as short, not as a mismatch.
QString SignUpCubit::passwordProblem(const QString& password, const QString& confirm) {
    if (password.size() <= 8) {
        return kShortPassword;
    }
    if (password != confirm) {
        return kPasswordMismatch;
    }
    return {};
}

bool SignUpCubit::phoneAllowsAtStart(const QString& formatted) {
    return VerifyCubit::enabledAtStart(formatted);
}

bool SignUpCubit::phoneAllowsAfterChange(const QString& text) {
    return VerifyCubit::enabledAfterChange(text);
}

// Once the service has said to log in instead, the unchanged number stays blocked: with tryToLogin
// set, sending is allowed again only when the text differs from oldPhone and its length fits.
bool SignUpCubit::sendAllowed(bool lengthAllows, bool tryToLogin, const QString& text,
                              const QString& oldPhone) {
    if (tryToLogin && text == oldPhone) {
        return false;
    }
    return lengthAllows;
}

void SignUpCubit::listener() {
    const bool next = nextAllowed(m_name, m_businessName, m_email);
    const bool signUp = signUpAllowed(m_phone, m_password, m_passwordConfirm);
    // This emit is the cubit's own method that publishes a state, not Qt's keyword; signals go
    // through Q_EMIT. Both flags change in one state, so no view sees one updated without the
    // other.
    emit(state().copyWith([&](SignUpState& s) {
        s.isEnableNextBtn = next;
        s.isEnableBtn = signUp;
    }));
}

void SignUpCubit::onChangeIndustry(const QString& industry) {
    if (industry == state().industry) {
        return;
    }
    emit(state().copyWith([&](SignUpState& s) { s.industry = industry; }));
}

// Gate between the form and the verification page. A problem shows the dialog and sets the error
// flag without navigating; a later valid attempt clears the flag first.
void SignUpCubit::onVerifyData() {
    const QString problem = passwordProblem(m_password, m_passwordConfirm);
    if (!problem.isEmpty()) {
        QCoro::Task<> shown = DialogUtils::showOkDialog(problem);
        emit(state().copyWith([](SignUpState& s) { s.isPasswordError = true; }));
        return;
    }
    if (state().isPasswordError) {
        emit(state().copyWith([](SignUpState& s) { s.isPasswordError = false; }));
    }
    if (AppNavigator* navigator = navigatorKey()) {
        // The route receives a pointer to this cubit, so the verification page works on the same
        // fields and state. The variant does not own it, so the cubit has to outlive that page's
        // use of it.
        navigator->pushNamed(QStringLiteral("/verifyPhoneNumber"), QVariant::fromValue(this));
    }
}

QString SignUpCubit::subject() const {
    return QStringLiteral("1") + EmailStringExt::rawPhone(m_phone);
}

// With a shop code of "+44" the name starts with "44"; without a code it starts with "1". The raw
// phone follows directly, with no plus sign.
QString SignUpCubit::confirmUserName() const {
    const QString code = shopCode();
    return (code.isEmpty() ? QStringLiteral("1") : code) + EmailStringExt::rawPhone(m_phone);
}

SignUpDTO SignUpCubit::signUpBody() const {
    SignUpDTO body;
    body.phoneCode = QStringLiteral("1");
    body.phoneNumber = EmailStringExt::rawPhone(m_phone);
    body.name = m_name;
    body.password = m_password;
    body.registerSource = QStringLiteral("registerSource");
    body.type = QStringLiteral("TenantAdmin");
    return body;
}

// Gives the created account, or nothing on failure. A request failure takes one of three ways: 401
// and 403 end without a dialog from here, a hint to log in sets isTryToLogin, and other answers
// show the service's message.
QCoro::Task<std::optional<SignUpDTO>> SignUpCubit::onSignUp() {
    QPointer<SignUpCubit> self(this);
    try {
        auto call = sendSignUp(signUpBody());
        const BaseResponse<SignUpDTO> answer = co_await std::move(call);
        co_return answer.data;
    } catch (const DioException& e) {
        // Logged here; what the user sees depends on the body, below.
        safe_call::handleDioError(e, SafeCallOptions{.silent = true});
        const std::optional<int> status = e.statusCode();
        if (status == 401 || status == 403) {
            co_return std::nullopt;
        }
        // A throw inside this handler would not reach the catch (...) below, which guards only the
        // outer try block, so this part needs a try of its own.
        try {
            const QJsonObject body = e.response() && e.response()->data.isObject()
                                         ? e.response()->data.toObject()
                                         : QJsonObject();
            const QString message = body.value(QStringLiteral("message")).toString();
            // Both signs are needed: the messageKey entry and the phrase, compared in lower case.
            // "Please try to login" therefore matches, but the same text without messageKey goes
            // to the dialog.
            if (body.contains(QStringLiteral("messageKey")) &&
                message.toLower().contains(QStringLiteral("please try to login"))) {
                // The cubit may have been destroyed while the request ran.
                if (self) {
                    self->emit(
                        self->state().copyWith([](SignUpState& s) { s.isTryToLogin = true; }));
                }
            } else {
                showSignUpDialog(message);
            }
        } catch (...) {
            logError(QStringLiteral("signup error dialog failed"), {.error = currentLoggedError()});
        }
    } catch (...) {
        safe_call::handleCaughtError(SafeCallOptions{});
    }
    co_return std::nullopt;
}

// The result has three meanings: no value means the code was requested, an empty text means it
// failed with nothing to tell the user, and any other text is the message to show. Callers must
// not treat an empty text as success.
QCoro::Task<std::optional<QString>> SignUpCubit::onSendOpt() {
    try {
        auto call = askForCode(subject());
        co_await std::move(call);
    } catch (const DioException& e) {
        QString told;
        // The callback writes to a local by reference, so it has to run before this call returns;
        // the next statement reads the text.
        safe_call::handleDioError(
            e, SafeCallOptions{.error = [&told](const QString& m) { told = m; }, .silent = true});
        co_return safe_call::isSuppressedServerMessage(told) ? QString() : told;
    } catch (...) {
        safe_call::handleCaughtError(SafeCallOptions{.silent = true});
        co_return DialogUtils::kFallbackMessage;
    }
    co_return std::nullopt;
}

QCoro::Task<bool> SignUpCubit::onSignUpAndVerifyPhone() {
    QPointer<SignUpCubit> self(this);
    emit(state().copyWith([](SignUpState& s) { s.isLoading = true; }));
    bool done = false;
    try {
        // Both start at once; the code is asked for whatever the sign-up answers.
        auto signingUp = onSignUp();
        auto asking = onSendOpt();
        const std::optional<SignUpDTO> account = co_await std::move(signingUp);
        const std::optional<QString> codeFailure = co_await std::move(asking);
        // A failed sign-up has told the user already; the code's failure is told only
        // once the account exists.
        if (account && codeFailure && !codeFailure->isEmpty()) {
            showSignUpDialog(*codeFailure);
        }
        // Needs the account and no code failure. With an account and an empty failure text the
        // result is still false, though no dialog was shown above.
        done = account.has_value() && !codeFailure;
    } catch (...) {
        logError(QStringLiteral("signup and verify failed"), {.error = currentLoggedError()});
        showSignUpDialog(DialogUtils::kFallbackMessage);
        done = false;
    }
    // Runs after the try block, so the loading flag is cleared on success and on failure alike,
    // provided the cubit still exists.
    if (self) {
        self->emit(self->state().copyWith([](SignUpState& s) { s.isLoading = false; }));
    }
    co_return done;
}

void SignUpCubit::sendCode() {
    // onSignUpAndVerifyPhone sets the loading flag before its first wait, so a second press during
    // the requests stops here and does not create another account.
    if (state().isLoading) {
        return;
    }
    QPointer<SignUpCubit> self(this);
    // The pointer is a parameter, not a capture: parameters are copied into the coroutine's frame,
    // while captures would die with the lambda when sendCode returns.
    auto run = [](QPointer<SignUpCubit> self) -> QCoro::Task<> {
        auto sending = self->onSignUpAndVerifyPhone();
        const bool sent = co_await std::move(sending);
        if (sent && self) {
            Q_EMIT self->codeSent();
        }
    };
    QCoro::Task<> started = run(self);
}

QCoro::Task<bool> SignUpCubit::onReSendOpt() {
    QPointer<SignUpCubit> self(this);
    emit(state().copyWith([](SignUpState& s) { s.isLoading = true; }));
    bool sent = false;
    try {
        auto call = askForNewCode(QJsonObject{{QStringLiteral("username"), subject()}});
        const BaseResponse<QJsonValue> answer = co_await std::move(call);
        sent = answer.success == true;
    } catch (...) {
        sent = false;
        // The failure bar below tells the user.
        safe_call::handleCaughtError(SafeCallOptions{.silent = true});
    }
    if (self) {
        self->emit(self->state().copyWith([](SignUpState& s) { s.isLoading = false; }));
    }
    // The toast needs nothing from the cubit, so it appears even if the cubit went away during the
    // request.
    if (!sent) {
        DialogUtils::showFailedToast(QStringLiteral("Re send opt failed"));
    }
    co_return sent;
}

QCoro::Task<bool> SignUpCubit::onConfirm(QString code) {
    QPointer<SignUpCubit> self(this);
    AnimationLoading::showDotLoading();
    ConfirmOTP body;
    body.code = code;
    body.username = confirmUserName();
    bool confirmed = false;
    try {
        auto call = confirmCode(body);
        const BaseResponse<QJsonValue> answer = co_await std::move(call);
        // Only an answer that reports success confirms the account.
        confirmed = answer.success == true && self;
    } catch (...) {
        confirmed = false;
        // The failure bar below tells the user.
        safe_call::handleCaughtError(SafeCallOptions{.silent = true});
    }
    if (!confirmed) {
        DialogUtils::showFailedToast(kVerifyFailed);
        AnimationLoading::dismiss();
        co_return false;
    }
    // The draft is a shared object, so it is filled completely before the pause below. Clearing
    // the staff list drops entries left from an earlier draft.
    CreateShopDataHolder& draft = CreateShopDataHolder::ins();
    draft.isReady = true;
    draft.businessName = self->m_businessName.trimmed();
    draft.ownerName = self->m_name.trimmed();
    draft.phoneNumber = EmailStringExt::rawPhone(self->m_phone);
    draft.email = self->m_email;
    draft.industry = self->state().industry;
    draft.staffs.clear();
    // Copied before sleeping; after the pause no member is read, so the cubit may go away
    // meanwhile.
    const std::chrono::milliseconds wait = self->m_confirmWait;
    co_await QCoro::sleepFor(wait);
    AnimationLoading::dismiss();
    co_return true;
}

// Everything needed from the cubit is copied into locals before the first wait.
QCoro::Task<> SignUpCubit::signInAsOwner() {
    const QString username = EmailStringExt::rawPhone(m_phone);
    const QString password = m_password;
    const std::chrono::milliseconds hold = m_loginHold;
    // The sign-in holder lives here, not with any page: closing it at the end of the hold
    // never cuts its sign-in short, since it closes only once the sign-in has finished.
    auto login = std::make_unique<LoginCubit>();
    QElapsedTimer held;
    held.start();
    auto signingIn = login->login(username, password, true);
    co_await std::move(signingIn);
    // Waits only for what is left of the hold: with a hold of 2000 ms, a sign-in of 1400 ms leaves
    // 600 ms, while one of 2500 ms leaves -500 ms and no pause.
    const auto left = hold - std::chrono::milliseconds(held.elapsed());
    if (left > std::chrono::milliseconds::zero()) {
        co_await QCoro::sleepFor(left);
    }
    login->close();
}

QCoro::Task<> SignUpCubit::onCodeEntered(QString code) {
    QPointer<SignUpCubit> self(this);
    auto confirming = onConfirm(std::move(code));
    const bool confirmed = co_await std::move(confirming);
    if (confirmed && self) {
        auto signingIn = self->signInAsOwner();
        co_await std::move(signingIn);
    }
}

// The argument carries its own copies of the texts, so it does not depend on this cubit after the
// navigation.
void SignUpCubit::logInInstead() {
    LoginScreenArgument arg;
    arg.phone = m_phone.trimmed();
    arg.password = m_password.trimmed();
    if (AppNavigator* navigator = navigatorKey()) {
        navigator->pushNamedAndRemoveAll(QStringLiteral("/login"), QVariant::fromValue(arg));
    }
}

void SignUpCubit::openTermsOfService() {
    // The task is dropped on purpose: the page opens and runs on without anyone waiting for it.
    QCoro::Task<> shown = showPage(Config::webSiteUrl() + QStringLiteral("/terms-of-service"));
}

void SignUpCubit::openPrivacyPolicy() {
    QCoro::Task<> shown = showPage(Config::webSiteUrl() + QStringLiteral("/privacy"));
}
