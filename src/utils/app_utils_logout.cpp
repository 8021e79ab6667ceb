#include <QPointer>
#include <stdexcept>

#include "core/di/get_it.h"
#include "core/logging/app_logger.h"
#include "core/network/dio_client.h"
#include "core/realtime/fire_store_manager.h"
#include "core/session/session.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "routes/app_navigator.h"
#include "utils/app_utils.h"

QCoro::Task<> AppUtils::logout() {
    QPointer<AppNavigator> navigator = navigatorKey();
    if (!navigator || !navigator->rootScope()) {
        throw std::logic_error("sign-out needs the application's navigator");
    }
    auto prefs = getIt().get<SharedPrefManager>();
    // An absent preference is an absent attribute, not an empty text.
    LogAttrs attrs;
    for (const QString& key : {PrefKeys::role, PrefKeys::mode}) {
        if (const auto value = prefs->getString(key)) {
            attrs.append({key, *value});
        }
    }
    logInfo(QStringLiteral("logout"), attrs);

    FireStoreManager::cancelListening();
    // Requests still in flight belong to the ended session.
    DioClient::endSession();

    // The holders of the root scope, the subsystems' caches, then the session values.
    Session::current().reset(Session::Scope::Account);

    if (!prefs->clearAll()) {
        throw std::runtime_error("the preferences could not be cleared");
    }
    if (navigator) {
        navigator->pushNamedAndRemoveAll(QStringLiteral("/login"));
    }
    co_return;
}
