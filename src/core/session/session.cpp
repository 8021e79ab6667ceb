/*
 * Keeps the values of the running session and ends them in a fixed order. reset() first runs the
 * registered callbacks, holders before caches, and only then clears the values, so a callback can
 * still read the shop it is leaving. The staff and login ids and the read-only flag come from the
 * preference store at each call, so clearing here does not touch them.
 */
#include "core/session/session.h"

#include <utility>

#include "core/di/get_it.h"
#include "core/logging/app_logger.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"

Session& Session::current() {
    // Made on first use, so that no static initialiser finds it unmade.
    static Session session;
    return session;
}

QString Session::staffId() const {
    return getIt()
        .get<SharedPrefManager>()
        ->getString(PrefKeys::staffId)
        .value_or(QStringLiteral("Admin"));
}

QString Session::loginUserId() const {
    const auto stored = getIt().get<SharedPrefManager>()->getString(PrefKeys::loginUserId);
    return stored ? *stored : staffId();
}

bool Session::isReadOnly() const {
    return getIt().get<SharedPrefManager>()->getBool(PrefKeys::isReadOnly).value_or(false);
}

void Session::setShop(const ShopModel& shop) {
    // A shop without metadata gets an empty one, so nothing of the previous shop remains.
    shopMetadata = shop.metadata.value_or(ShopMetadataModel{});
    shopData = shop;
    zoneName = shop.timezone.value_or(QString());
}

void Session::addReset(const QString& name, Scope scope, Stage stage, std::function<void()> reset) {
    for (RegisteredReset& r : m_resets) {
        if (r.name == name) {
            // Replaced in its slot: adding A, B and then A again still runs A before B within a
            // stage.
            r = RegisteredReset{name, scope, stage, std::move(reset)};
            return;
        }
    }
    m_resets.append(RegisteredReset{name, scope, stage, std::move(reset)});
}

void Session::removeReset(const QString& name) {
    m_resets.removeIf([&name](const RegisteredReset& r) { return r.name == name; });
}

void Session::reset(Scope scope) {
    // A copy: a reset may add or remove resets while these run.
    const QList<RegisteredReset> resets = m_resets;
    for (const Stage stage : {Stage::Holders, Stage::Caches}) {
        for (const RegisteredReset& r : resets) {
            // A shop reset skips account callbacks; an account reset runs both kinds.
            if (r.stage != stage || (r.scope == Scope::Account && scope != Scope::Account)) {
                continue;
            }
            try {
                // A callback removed during this pass still runs from the copy, and one added
                // waits for the next reset.
                r.run();
            } catch (...) {
                logError(
                    QStringLiteral("session end step failed"),
                    {.error = currentLoggedError(), .attrs = {{QStringLiteral("step"), r.name}}});
            }
        }
    }
    if (scope == Scope::Account) {
        clear();
    } else {
        clearShop();
    }
}

void Session::clear() {
    clearShop();
    customers = {};
    role = QStringLiteral("Admin");
}

void Session::clearShop() {
    zoneName.clear();
    shopMetadata = ShopMetadataModel{};
    shopData = ShopModel{};
}
