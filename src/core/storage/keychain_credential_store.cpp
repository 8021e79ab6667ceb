/*
 * Mirrors the platform credential store in memory. open() reads the wanted keys one after another
 * into the inherited map, and reads are then answered from that map alone. Writes and removals
 * change the map at once and start a platform job that finishes later.
 */
#include "core/storage/keychain_credential_store.h"

#include <qt6keychain/keychain.h>

#include <QCoro/QCoroSignal>
#include <chrono>

#include "core/logging/app_logger.h"

namespace {

// A platform store that does not answer within this time counts as unreachable.
constexpr std::chrono::milliseconds kOpenTimeout{3000};

}  // namespace

KeychainCredentialStore::KeychainCredentialStore(QString service) : m_service(std::move(service)) {}

QCoro::Task<std::unique_ptr<CredentialStore>> KeychainCredentialStore::open(QString service,
                                                                            QStringList keys) {
    auto store = std::make_unique<KeychainCredentialStore>(service);
    for (const QString& key : keys) {
        auto* job = new QKeychain::ReadPasswordJob(service);
        job->setAutoDelete(true);
        job->setKey(key);
        job->start();
        const auto done = co_await qCoro(job, &QKeychain::Job::finished, kOpenTimeout);
        // The wait gives no value on a timeout. The limit applies to each key separately, and the
        // first key to exceed it ends the loading.
        if (!done) {
            logWarn(QStringLiteral("credential store unreachable; session kept in memory"),
                    {{QStringLiteral("reason"), QStringLiteral("timeout")}});
            co_return std::make_unique<MemoryCredentialStore>();
        }
        const QKeychain::Error error = job->error();
        if (error == QKeychain::NoError) {
            // The qualified call fills only the map; the override would write the value just read
            // back to the platform.
            store->MemoryCredentialStore::write(key, job->textData());
        } else if (error != QKeychain::EntryNotFound) {
            logWarn(QStringLiteral("credential store unreachable; session kept in memory"),
                    {{QStringLiteral("reason"), job->errorString()}});
            // A fresh store is returned, so keys loaded before the failure are not carried over.
            co_return std::make_unique<MemoryCredentialStore>();
        }
    }
    co_return store;
}

// The map is updated first, so a read right after this sees the new value. If the platform write
// fails, that is logged and the value stays available for this run.
void KeychainCredentialStore::write(const QString& key, const QString& value) {
    MemoryCredentialStore::write(key, value);
    auto* job = new QKeychain::WritePasswordJob(m_service);
    job->setAutoDelete(true);
    job->setKey(key);
    job->setTextData(value);
    // The key is captured by value because the job finishes after this call has returned.
    QObject::connect(job, &QKeychain::Job::finished, [key](QKeychain::Job* j) {
        if (j->error() != QKeychain::NoError) {
            logWarn(QStringLiteral("credential store write failed"),
                    {{QStringLiteral("credential.key"), key},
                     {QStringLiteral("reason"), j->errorString()}});
        }
    });
    job->start();
}

void KeychainCredentialStore::remove(const QString& key) {
    MemoryCredentialStore::remove(key);
    auto* job = new QKeychain::DeletePasswordJob(m_service);
    job->setAutoDelete(true);
    job->setKey(key);
    job->start();
}
