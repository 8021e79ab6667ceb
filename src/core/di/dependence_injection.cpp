/*
 * Opens the process's preference store and registers the factories that build SharedPrefManager
 * and the REST clients on lookup. init() waits for the credential store, builds the preference
 * store on it, loads the session defaults and then calls initDio(). The SharedPrefManager factory
 * points to the one store, and the clients with a base URL share one HTTP client, so these shared
 * objects must outlive what the factories make.
 */
#include "core/di/dependence_injection.h"

#include <QDir>
#include <QStandardPaths>
#include <stdexcept>

#include "constants/config.h"
#include "constants/data_constants.h"
#include "core/api/api_client/api_client.h"
#include "core/api/audit/audit_api_client.h"
#include "core/api/auth/auth_api_client.h"
#include "core/api/credit/credit_api_client.h"
#include "core/api/identity/identity_api_client.h"
#include "core/api/message/message_api_client.h"
#include "core/api/notification/notification_client.h"
#include "core/api/permission/permission_client.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/api/pos/pos_client.h"
#include "core/api/review/review_api_client.h"
#include "core/api/user/user_api_client.h"
#include "core/di/get_it.h"
#include "core/network/dio_client.h"
#include "core/storage/keychain_credential_store.h"
#include "core/storage/preference_keys.h"
#include "core/storage/preference_store.h"
#include "core/storage/shared_pref_manager.h"

namespace {

// The sole owner of the store, null until init() fills it.
std::unique_ptr<PreferenceStore>& storeInstance() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

}  // namespace

DependenceInjection::Options DependenceInjection::defaultOptions() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // The folder may not exist on a first run; mkpath() also creates missing parents.
    QDir().mkpath(dir);
    return Options{QDir(dir).filePath(QStringLiteral("preferences.ini")), [] {
                       return KeychainCredentialStore::open(
                           QStringLiteral("Plumeo"),
                           {PrefKeys::accessToken, PrefKeys::refreshToken});
                   }};
}

QCoro::Task<> DependenceInjection::init(Options options) {
    // The preference store takes ownership of the credentials, so they have to be opened first. If
    // this throws, no store is set and nothing is registered.
    std::unique_ptr<CredentialStore> credentials = co_await options.openCredentials();
    storeInstance() =
        std::make_unique<PreferenceStore>(options.preferencesPath, std::move(credentials));
    // The factory captures a plain pointer because ownership stays with storeInstance().
    PreferenceStore* store = storeInstance().get();
    getIt().registerFactory<SharedPrefManager>(
        [store] { return std::make_unique<SharedPrefManager>(*store); });

    // Has to follow the registration above, because get() throws for a type without a factory.
    auto prefs = getIt().get<SharedPrefManager>();
    // Written only when absent, so an environment that was already stored is kept.
    if (!prefs->getString(PrefKeys::env)) {
        prefs->setString(PrefKeys::env, QStringLiteral("prod"));
    }
    // The fallbacks for the time zone and the role are set in memory only and are not written back
    // to the preferences.
    shopTimezoneName = prefs->getString(PrefKeys::timezone).value_or(QString());
    DataConstants::role = prefs->getString(PrefKeys::role).value_or(QStringLiteral("Admin"));

    // Not waited for: the client registrations land one step later, before any view.
    initDio();
}

PreferenceStore& DependenceInjection::preferenceStore() {
    // Asking before init() has built the store raises a clear error instead of dereferencing a
    // null pointer.
    if (!storeInstance()) {
        throw std::logic_error("the preference store is not open yet");
    }
    return *storeInstance();
}

namespace {

// A factory that makes the client over the shared HTTP client with the base URL its
// role has in Config at the moment of the lookup.
template <typename Client>
void registerClient(DioClient& dio, QString (*baseUrl)()) {
    // The factory holds the HTTP client by reference and the URL as a function pointer. Because
    // baseUrl() is called inside the lambda, a changed URL reaches clients looked up later, while
    // existing ones keep the value they were given.
    getIt().registerFactory<Client>(
        [&dio, baseUrl] { return std::make_unique<Client>(dio, baseUrl()); });
}

}  // namespace

// The body never suspends, and a QCoro task starts running when it is called, so the registrations
// are made within the call from init().
QCoro::Task<> DependenceInjection::initDio() {
    DioClient& dio = DioClient::setup();
    dio.setReceiveTimeout(Config::httpReceiveTimeout());
    // This client is built without the shared HTTP client or a base URL, so it cannot go through
    // registerClient().
    getIt().registerFactory<ApiClient>([] { return std::make_unique<ApiClient>(); });
    registerClient<PlatformPlumeoAIClient>(dio, &Config::apiPlatformPlumeoAIURL);
    registerClient<AuthApiClient>(dio, &Config::baseAuthUrl);
    registerClient<UserApiClient>(dio, &Config::userServiceUrl);
    registerClient<PermissionClient>(dio, &Config::permissionServiceUrl);
    registerClient<ReviewApiClient>(dio, &Config::reviewServiceUrl);
    registerClient<NotificationClient>(dio, &Config::notificationUrl);
    registerClient<POSClient>(dio, &Config::posUrl);
    registerClient<MessageApiClient>(dio, &Config::messageUrl);
    registerClient<IdentityApiClient>(dio, &Config::identityApiPlatformPlumeoAIURL);
    // Uses the same base URL as PlatformPlumeoAIClient, just as AuditApiClient below shares the
    // one of ReviewApiClient. A change to either Config function affects both of its clients.
    registerClient<CreditApiClient>(dio, &Config::apiPlatformPlumeoAIURL);
    registerClient<AuditApiClient>(dio, &Config::reviewServiceUrl);
    co_return;
}
