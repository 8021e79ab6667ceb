#pragma once

#include <QHash>
#include <QString>
#include <optional>

// Protected storage for the two session tokens. Values are kept in memory once
// loaded, so reads are synchronous; writes reach the backing store asynchronously.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;
    virtual std::optional<QString> read(const QString& key) const = 0;
    virtual void write(const QString& key, const QString& value) = 0;
    virtual void remove(const QString& key) = 0;
};

// Holds the tokens for this run only: used by tests, and where no platform
// credential store can be reached.
class MemoryCredentialStore : public CredentialStore {
public:
    std::optional<QString> read(const QString& key) const override;
    void write(const QString& key, const QString& value) override;
    void remove(const QString& key) override;

private:
    QHash<QString, QString> m_values;
};
