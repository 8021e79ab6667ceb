#pragma once

#include <QCoro/QCoroTask>
#include <QStringList>
#include <memory>

#include "core/storage/credential_store.h"

// The platform credential store (Secret Service, KWallet, Windows Credential Manager)
// through qtkeychain. The tokens are read once at start and then served from memory.
class KeychainCredentialStore final : public MemoryCredentialStore {
public:
    explicit KeychainCredentialStore(QString service);

    // Loads the given keys from the platform store. When the store cannot be reached,
    // logs a warning and gives a memory-only store: tokens then last for this run and
    // are never written to a plain file.
    static QCoro::Task<std::unique_ptr<CredentialStore>> open(QString service, QStringList keys);

    void write(const QString& key, const QString& value) override;
    void remove(const QString& key) override;

private:
    QString m_service;
};
