/*
 * Answers configuration questions from one process-wide AppSettings object, which install()
 * replaces as a whole. A role getter goes through roleUrl(), which gets its key from roleKey(),
 * which in turn asks isDev(); the environment preference is therefore read again on each call, and
 * a switch shows at the next getter. Until install() has run the settings are empty, so lookups
 * give empty texts and the time-out its fallback.
 */
#include "constants/config.h"

#include "constants/app_settings.h"
#include "core/di/get_it.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"

namespace {

// A function-local static is built on first use, so a getter called during static initialisation
// still finds a constructed object.
AppSettings& installedSettings() {
    static AppSettings settings;
    return settings;
}

QString roleUrl(const QString& role) {
    QString url = installedSettings().value(Config::roleKey(role));
    while (url.endsWith(QLatin1Char('/'))) {
        // Callers append paths that begin with "/", so "host/base//" must become "host/base"; a
        // text of slashes alone ends up empty.
        url.chop(1);
    }
    return url;
}

// A suffixed role is the platform URL of the same environment followed by the suffix;
// without a platform URL it is unreachable too.
QString platformWith(const QString& suffix) {
    const QString base = roleUrl(QStringLiteral("platform"));
    // Without this check a missing platform URL would yield "/pos", which no longer looks unset.
    return base.isEmpty() ? QString() : base + suffix;
}

}  // namespace

void Config::install(const AppSettings& settings) {
    installedSettings() = settings;
}

const AppSettings& Config::settings() {
    return installedSettings();
}

bool Config::isDev() {
    // Settings can be read before the preference store is registered; production is the answer
    // until then.
    if (!getIt().isRegistered<SharedPrefManager>()) {
        return false;
    }
    return getIt().get<SharedPrefManager>()->getString(PrefKeys::env) == QStringLiteral("dev");
}

QString Config::roleKey(const QString& role) {
    return (isDev() ? QStringLiteral("dev/") : QStringLiteral("prod/")) + role;
}

QString Config::apiPlatformPlumeoAIURL() {
    return roleUrl(QStringLiteral("platform"));
}
QString Config::identityApiPlatformPlumeoAIURL() {
    return platformWith(QStringLiteral("/identity"));
}
QString Config::messageUrl() {
    return platformWith(QStringLiteral("/ai/api/v3/ai"));
}
QString Config::posUrl() {
    return platformWith(QStringLiteral("/pos"));
}
QString Config::reviewServiceUrl() {
    return roleUrl(QStringLiteral("tenant"));
}
QString Config::baseAuthUrl() {
    return roleUrl(QStringLiteral("auth"));
}
QString Config::userServiceUrl() {
    return roleUrl(QStringLiteral("user"));
}
QString Config::permissionServiceUrl() {
    return roleUrl(QStringLiteral("permission"));
}
QString Config::notificationUrl() {
    return roleUrl(QStringLiteral("notification"));
}
QString Config::baseSalonUrl() {
    return roleUrl(QStringLiteral("salon"));
}

QCoro::Task<QString> Config::storeUrl() {
    co_return installedSettings().value(QStringLiteral("installer/url"));
}

QString Config::webSiteUrl() {
    QString url = installedSettings().value(QStringLiteral("site/url"));
    while (url.endsWith(QLatin1Char('/'))) {
        url.chop(1);
    }
    return url;
}

QString Config::bookingDomain() {
    return installedSettings().value(QStringLiteral("booking/domain"));
}

std::chrono::milliseconds Config::httpReceiveTimeout() {
    bool ok = false;
    const qint64 ms =
        installedSettings().value(QStringLiteral("http/receiveTimeoutMs")).toLongLong(&ok);
    // Text that is no number clears ok, so "", "abc", "0" and "-5" all give 60000, while "1500"
    // gives 1500.
    return std::chrono::milliseconds(ok && ms > 0 ? ms : 60000);
}

QString Config::apiKey() {
    return installedSettings().value(QStringLiteral("api/key"));
}

QString Config::crashReportDsn() {
    return installedSettings().value(QStringLiteral("reporting/dsn"));
}

QString Config::paymentPublishableKey() {
    // The environment is chosen by the key's ending here, not by the "dev/" or "prod/" prefix that
    // roleKey() gives.
    return installedSettings().value(isDev() ? QStringLiteral("payment/publishableKeyDev")
                                             : QStringLiteral("payment/publishableKeyProd"));
}

QString Config::paymentBaseUrl() {
    QString url = installedSettings().value(QStringLiteral("payment/baseUrl"));
    while (url.endsWith(QLatin1Char('/'))) {
        url.chop(1);
    }
    return url;
}
