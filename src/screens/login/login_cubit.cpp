/*
 * Runs a sign-in from the submitted fields to the next route. submit builds the user name and
 * starts login, which sends the request through safeDataCall and passes the result to onSignedIn
 * or onFailed. Success writes the session to the preferences and DataConstants, then replaces the
 * route. An unconfirmed account is sent to verification instead, and its callback runs login once
 * more with the same credentials. The callbacks hold guarded pointers, because the request can
 * outlast this object.
 */
#include "screens/login/login_cubit.h"
#include "screens/login/login_by.h"

#include <QJsonObject>
#include <QPointer>

#include "constants/data_constants.h"
#include "core/api/auth/auth_api_client.h"
#include "core/di/get_it.h"
#include "core/logging/app_logger.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "routes/app_navigator.h"
#include "screens/verify/verify_phone_number_arg.h"
#include "utils/animation_loading.h"
#include "utils/app_utils.h"

namespace {

const QString kStaff = QStringLiteral("Staff");
const QString kAdmin = QStringLiteral("Admin");

// The body is taken by value so that the coroutine frame owns it while the request is suspended; a
// reference could dangle by then.
QCoro::Task<BaseResponse<LoginModel>> sendSignIn(QJsonObject body) {
    const auto client = getIt().get<AuthApiClient>();
    co_return co_await client->login(std::move(body));
}

}  // namespace

LoginCubit::LoginCubit(LoginScreenArgument prefill, QObject* parent)
    : CubitMixin<LoginState>(LoginState{}, parent), m_prefill(std::move(prefill)) {}

QString LoginCubit::modeFor(bool checkinChosen, bool isTablet) {
    return checkinChosen && isTablet ? QStringLiteral("checkin") : QStringLiteral("calendar");
}

QCoro::Task<> LoginCubit::login(QString username, QString password, bool isOverlayLoading,
                                bool isRetry) {
    QPointer<LoginCubit> self(this);
    const QJsonObject body{{QStringLiteral("username"), username},
                           {QStringLiteral("password"), password}};
    SafeCallOptions options;
    // The overlay is global and must be dismissed even when this object is gone, so that branch
    // does not test self. The other branch writes the screen's own state and needs the object
    // alive.
    options.showLoading = [self, isOverlayLoading](bool busy) {
        if (isOverlayLoading) {
            busy ? AnimationLoading::showDotLoading() : AnimationLoading::dismiss();
        } else if (self) {
            self->emit(self->state().copyWith([busy](LoginState& s) { s.isLoading = busy; }));
        }
    };
    options.error = [self, username, password, isRetry](const QString& message) {
        if (self) {
            self->onFailed(message, username, password, isRetry);
        }
    };
    auto call = sendSignIn(body);
    auto task = safeDataCall<LoginModel>(
        std::move(call),
        [self, isRetry](LoginModel model) {
            if (self) {
                self->onSignedIn(model, isRetry);
            }
        },
        std::move(options));
    co_await std::move(task);
}

void LoginCubit::submit(int loginBy, const QString& dialCode, const QString& text,
                        const QString& password) {
    // login's default mode reports through isLoading, so a second tap during a request is dropped
    // here.
    if (state().isLoading) {
        return;
    }
    // The task is not awaited: a QCoro task starts at once and runs on after its handle is
    // destroyed.
    QCoro::Task<> started =
        login(LoginFormRules::signInUserName(loginBy, dialCode, text), password);
}

void LoginCubit::showPass() {
    emit(state().copyWith([](LoginState& s) { s.isShowPass = !s.isShowPass; }));
}

void LoginCubit::selectCheckin() {
    emit(state().copyWith([](LoginState& s) { s.isChekinMode = !s.isChekinMode; }));
}

void LoginCubit::onSignedIn(const LoginModel& model, bool isRetry) {
    // Without an access token nothing is stored and the route stays as it is.
    if (!model.accessToken) {
        return;
    }
    auto prefs = getIt().get<SharedPrefManager>();
    const QString mode = modeFor(state().isChekinMode, AppUtils::isTablet());
    prefs->setString(PrefKeys::accessToken, *model.accessToken);
    prefs->setString(PrefKeys::refreshToken, model.refreshToken.value_or(QString()));
    prefs->setString(PrefKeys::mode, mode);

    // Absent roles count as an empty list, which leads to the admin branch. "ReadOnly" is
    // independent of the role: ["ReadOnly"] gives Admin with the flag set, ["Staff", "ReadOnly"]
    // gives Staff with it set.
    const QStringList roles = model.roles.value_or(QStringList{});
    const bool isStaff = roles.contains(kStaff);
    const bool isReadOnly = roles.contains(QStringLiteral("ReadOnly"));
    if (isStaff) {
        const QString userId = model.userId.value_or(QString());
        prefs->setString(PrefKeys::role, kStaff);
        prefs->setString(PrefKeys::staffId, userId);
        prefs->setString(PrefKeys::loginUserId, userId);
        // The in-memory role must be set as well as the stored one, since MainShellModel picks its
        // tabs from it when it is constructed.
        DataConstants::role = kStaff;
    } else {
        DataConstants::role = kAdmin;
        prefs->setString(PrefKeys::role, kAdmin);
    }
    prefs->setBool(PrefKeys::isReadOnly, isReadOnly);
    logInfo(QStringLiteral("login success"),
            {{QStringLiteral("role"), isStaff ? QStringLiteral("staff") : QStringLiteral("admin")},
             {QStringLiteral("mode"), mode},
             {QStringLiteral("is_read_only"), isReadOnly},
             {QStringLiteral("is_retry"), isRetry}});
    // Every session value is written before the route changes: replacing the route closes
    // this holder, and the shop list reads the values as it starts.
    if (AppNavigator* navigator = navigatorKey()) {
        navigator->pushReplacementNamed(QStringLiteral("/list_shop"));
    }
}

void LoginCubit::onFailed(const QString& message, const QString& username, const QString& password,
                          bool isRetry) {
    // The match is exact and case-sensitive; any other text is logged as "auth_rejected" and opens
    // nothing.
    const bool notConfirmed = message == kNotConfirmed;
    logWarn(QStringLiteral("login failed"),
            {{QStringLiteral("reason"),
              notConfirmed ? QStringLiteral("user_not_verified") : QStringLiteral("auth_rejected")},
             {QStringLiteral("is_retry"), isRetry}});
    if (isRetry || !notConfirmed) {
        return;
    }
    AppNavigator* navigator = navigatorKey();
    if (!navigator) {
        return;
    }
    QPointer<LoginCubit> self(this);
    VerifyPhoneNumberArg arg;
    arg.username = username;
    // The credentials are captured by value because the callback runs long after this method
    // returns. The last argument marks the retry, so a second refusal ends in the check above
    // rather than in another verification.
    arg.onConfirmed = [self, username, password] {
        if (self) {
            QCoro::Task<> retry = self->login(username, password, true, true);
        }
    };
    // Pushed on top rather than replacing the route, which would close this holder and leave the
    // callback with a null self.
    navigator->pushNamed(QStringLiteral("/verifyPhone"), QVariant::fromValue(arg));
}
