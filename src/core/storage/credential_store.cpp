/*
 * Keeps credentials in a hash: a missing key reads as none, and writing an existing key replaces
 * its value.
 */
#include "core/storage/credential_store.h"

std::optional<QString> MemoryCredentialStore::read(const QString& key) const {
    const auto it = m_values.constFind(key);
    if (it == m_values.cend()) {
        return std::nullopt;
    }
    return *it;
}

void MemoryCredentialStore::write(const QString& key, const QString& value) {
    m_values.insert(key, value);
}

void MemoryCredentialStore::remove(const QString& key) {
    m_values.remove(key);
}
