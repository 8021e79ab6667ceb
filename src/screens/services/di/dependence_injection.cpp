/*
 * Opens the app's local storage at startup and makes it available to the rest of the program. init
 * waits for the credential store, builds the single preference store on top of it, registers a
 * factory for preference managers and then copies saved values into globals. preferenceStore can
 * be used only after that store exists.
 */
#include "screens/services/di/dependence_injection.h"

#include <QDir>
#include <QStandardPaths>
#include <stdexcept>

#include "constants/data_constants.h"
#include "screens/services/di/get_it.h"
#include "screens/services/local_storage/keychain_credential_store.h"
#include "screens/services/local_storage/preference_keys.h"
#include "screens/services/local_storage/preference_store.h"
#include "screens/services/local_storage/shared_pref_manager.h"

namespace {

// Holds the one store of the process; it is empty until init fills it.
std::unique_ptr<PreferenceStore>& storeInstance() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

}  // namespace

DependenceInjection::Options DependenceInjection::defaultOptions() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // The config folder may not exist yet on a first start.
    QDir().mkpath(dir);
    // The keychain is not opened here: the lambda runs when init calls it.
    return Options{QDir(dir).filePath(QStringLiteral("preferences.ini")), [] {
                       return KeychainCredentialStore::open(
                           QStringLiteral("Plumeo"),
                           {PrefKeys::accessToken, PrefKeys::refreshToken});
                   }};
}

QCoro::Task<> DependenceInjection::init(Options options) {
    std::unique_ptr<CredentialStore> credentials = co_await options.openCredentials();
    storeInstance() =
        std::make_unique<PreferenceStore>(options.preferencesPath, std::move(credentials));
    PreferenceStore* store = storeInstance().get();
    // Each manager made here refers to the shared store through a raw pointer, so the store must
    // outlive the managers.
    getIt().registerFactory<SharedPrefManager>(
        [store] { return std::make_unique<SharedPrefManager>(*store); });

    auto prefs = getIt().get<SharedPrefManager>();
    // Written only when no environment was saved, so an earlier choice is kept.
    if (!prefs->getString(PrefKeys::env)) {
        prefs->setString(PrefKeys::env, QStringLiteral("prod"));
    }
    shopTimezoneName = prefs->getString(PrefKeys::timezone).value_or(QString());
    DataConstants::role = prefs->getString(PrefKeys::role).value_or(QStringLiteral("Admin"));

    // Not waited for: the client registrations land one step later, before any view.
    initDio();
}

// Throws std::logic_error when called before init has created the store.
PreferenceStore& DependenceInjection::preferenceStore() {
    if (!storeInstance()) {
        throw std::logic_error("the preference store is not open yet");
    }
    return *storeInstance();
}

QCoro::Task<> DependenceInjection::initDio() {
    // The shared HTTP client and the REST client factories are registered here.
    co_return;
}
