/*
 * Holds the selected tab and runs the check for a newer version. getAppVersion asks the
 * replaceable version source for the latest release and passes a result on to checkUpdate, which
 * compares it with the installed version, applies the daily limit and shows the dialog. Failures
 * on this path are caught and logged, so a caller awaiting the check doesn't have to handle them.
 */
#include "app/app_cubit.h"

#include "components/theme/theme.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QUrl>
#include <stdexcept>

#include "constants/config.h"
#include "core/api/permission/permission_client.h"
#include "core/di/get_it.h"
#include "core/logging/app_logger.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "routes/app_navigator.h"
#include "utils/app_utils.h"
#include "utils/dialog_utils.h"
#include "utils/semantic_version.h"
#include "utils/url_opener.h"

namespace {

// The latest published version, from the permission gateway.
QCoro::Task<std::optional<AppVersion>> latestFromPermissionGateway() {
    // The client is held in a local of the coroutine, so it stays available while the request is
    // awaited.
    const auto client = getIt().get<PermissionClient>();
    const BaseResponse<AppVersion> response = co_await client->getVersion();
    co_return response.data;
}

}  // namespace

// The gateway is the default source; setLatestVersionSource can replace it before the check runs.
AppCubit::AppCubit(QObject* parent)
    : CubitMixin<AppState>(AppState{}, parent), m_latestVersion(&latestFromPermissionGateway) {}

// The holder is looked up through the navigator's root scope at each call and isn't cached, so a
// missing navigator, scope or holder ends in the same exception.
AppCubit& AppCubit::ins() {
    AppNavigator* navigator = navigatorKey();
    AppCubit* cubit =
        navigator && navigator->rootScope() ? navigator->rootScope()->appCubit() : nullptr;
    if (!cubit) {
        throw std::logic_error("the application's navigator is not built yet");
    }
    return *cubit;
}

void AppCubit::onChangeNav(AppBottomBarEnum tab) {
    emit(AppState{tab});
}

void AppCubit::reset() {
    emit(AppState{AppBottomBarEnum::calendar});
}

// Installed 1.2.0 against published 1.3.0 gives optional; equal versions, or an installed one that
// is ahead, give none.
AppVersionUpdateType AppCubit::checkAppVersion(const QString& installed, const AppVersion& latest) {
    const auto current = SemanticVersion::parse(installed);
    // A missing published version is parsed as empty text and so ends in the exception below.
    const auto published = SemanticVersion::parse(latest.version.value_or(QString()));
    if (!current || !published) {
        throw std::invalid_argument("a version text is empty or not a version");
    }
    return SemanticVersion::compare(*current, *published) < 0 ? AppVersionUpdateType::optional
                                                              : AppVersionUpdateType::none;
}

QCoro::Task<> AppCubit::checkFcmToken() {
    co_return;
}

QCoro::Task<> AppCubit::forceUpdateFcm() {
    try {
        // The stored token is blanked before the token check is awaited.
        getIt().get<SharedPrefManager>()->setString(PrefKeys::fcmToken, QString());
        co_await checkFcmToken();
    } catch (...) {
        logError(QStringLiteral("forceUpdateFcm failed"), {.error = currentLoggedError()});
    }
}

QCoro::Task<> AppCubit::getAppVersion() {
    co_await checkFcmToken();
    std::optional<AppVersion> latest;
    try {
        // An empty source leaves latest unset, and the check ends without a message.
        if (m_latestVersion) {
            latest = co_await m_latestVersion();
        }
    } catch (...) {
        logError(QStringLiteral("app getVersion failed"), {.error = currentLoggedError()});
        // A failed request ends this check; nothing is stored, so a later call can try again on
        // the same day.
        co_return;
    }
    if (!latest) {
        co_return;
    }
    co_await checkUpdate(*latest);
}

// The version is taken by value because the coroutine still needs it after its suspensions, when a
// caller's object might be gone.
QCoro::Task<> AppCubit::checkUpdate(AppVersion latest) {
    try {
        const QString installed = co_await AppUtils::getVersion();
        // A version text that can't be parsed throws here and reaches the catch below, so it is
        // logged and no dialog appears.
        if (checkAppVersion(installed, latest) == AppVersionUpdateType::none) {
            co_return;
        }
        auto prefs = getIt().get<SharedPrefManager>();
        const QDateTime now = QDateTime::currentDateTime();
        // With no stored time the text is empty and the date invalid, which counts as never shown.
        const QDateTime lastShown = QDateTime::fromString(
            prefs->getString(PrefKeys::updateAlertAtTime).value_or(QString()), Qt::ISODateWithMs);
        // Local calendar days are compared, not 24 hours: a prompt at 23:50 allows the next one at
        // 00:10.
        if (lastShown.isValid() && lastShown.toLocalTime().date() == now.date()) {
            co_return;  // at most one prompt per calendar day
        }
        // The time is stored before the dialog is awaited, so a second check made while it is open
        // stops at the test above.
        prefs->setString(PrefKeys::updateAlertAtTime, now.toString(Qt::ISODateWithMs));
        if (!navigatorKey()) {
            throw std::logic_error("no navigator to show the update dialog on");
        }
        OkDialogOptions options;
        options.isCancel = true;
        options.titleOK = QStringLiteral("Update");
        options.titleCancel = QStringLiteral("Cancel");
        options.okColor = QColor(theme::rgb::accentStrong);
        options.okAction = [] {
            // The store address arrives asynchronously. The application object is the context, so
            // opening it doesn't depend on this holder still being alive.
            QCoro::connect(Config::storeUrl(), qApp,
                           [](const QString& url) { UrlOpener::open(QUrl(url)); });
        };
        co_await DialogUtils::showOkDialog(
            QStringLiteral("New version ") + latest.version.value_or(QString()) +
                QStringLiteral(" is available. Please update to the latest version \n") +
                QStringLiteral("Your current version is ") + installed + QStringLiteral("."),
            options);
    } catch (...) {
        logError(QStringLiteral("app checkUpdate failed"), {.error = currentLoggedError()});
    }
}
