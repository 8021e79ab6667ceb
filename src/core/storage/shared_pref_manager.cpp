/*
 * Stores and reads preferences by kind: setters wrap a text, boolean or list as a JSON value, and
 * getters hand a value back only when its stored kind is the one asked for. The two static checks
 * read through the handle registered in the service locator, so it has to be registered before
 * they run.
 */
#include "core/storage/shared_pref_manager.h"

#include <QJsonArray>

#include "core/di/get_it.h"
#include "core/storage/preference_keys.h"
#include "core/storage/preference_store.h"

bool SharedPrefManager::setString(const QString& key, const QString& value) {
    return m_store->setValue(key, value);
}

bool SharedPrefManager::setBool(const QString& key, bool value) {
    return m_store->setValue(key, value);
}

bool SharedPrefManager::setStringList(const QString& key, const QStringList& value) {
    return m_store->setValue(key, QJsonArray::fromStringList(value));
}

std::optional<QString> SharedPrefManager::getString(const QString& key) const {
    const auto v = m_store->value(key);
    if (!v || !v->isString()) {
        return std::nullopt;
    }
    return v->toString();
}

std::optional<bool> SharedPrefManager::getBool(const QString& key) const {
    const auto v = m_store->value(key);
    if (!v || !v->isBool()) {
        return std::nullopt;
    }
    return v->toBool();
}

std::optional<QStringList> SharedPrefManager::getStringList(const QString& key) const {
    const auto v = m_store->value(key);
    if (!v || !v->isArray()) {
        return std::nullopt;
    }
    QStringList out;
    // One item that is not text voids the whole list: ["a", 1] reads as no value, not as ["a"]. A
    // stored empty array gives an empty list.
    for (const QJsonValue& item : v->toArray()) {
        if (!item.isString()) {
            return std::nullopt;
        }
        out.append(item.toString());
    }
    return out;
}

bool SharedPrefManager::remove(const QString& key) {
    return m_store->remove(key);
}

bool SharedPrefManager::clearAll() {
    return m_store->clearAll();
}

bool SharedPrefManager::haveSession() {
    const auto token = getIt().get<SharedPrefManager>()->getString(PrefKeys::accessToken);
    // An absent token and an empty one both count as no session.
    return token && !token->isEmpty();
}

bool SharedPrefManager::haveShopId() {
    const auto shopId = getIt().get<SharedPrefManager>()->getString(PrefKeys::shopId);
    return shopId && !shopId->isEmpty();
}
