#pragma once

#include <QJsonValue>
#include <QSettings>
#include <memory>
#include <optional>

#include "core/storage/credential_store.h"

// The one preference store of the process: a plain INI file for ordinary keys and the
// protected credential store for the session tokens. Values are held in memory, so a
// write is visible to the next read at once; the file is written behind.
//
// Each value is kept with its kind (text, boolean, list of texts) as a JSON value, so a
// value of one kind is never read back as another.
class PreferenceStore {
public:
    PreferenceStore(const QString& filePath, std::unique_ptr<CredentialStore> credentials);

    std::optional<QJsonValue> value(const QString& key) const;
    bool setValue(const QString& key, const QJsonValue& value);
    bool remove(const QString& key);
    bool clearAll();
    void sync();

    QString filePath() const { return m_settings.fileName(); }

    // A stamp that moves on every write, removal or clearing of any store and on the
    // making of a store: readers that keep values derived from the store (the session
    // headers) read them again only when it moved.
    static quint64 changeStamp();

private:
    mutable QSettings m_settings;
    std::unique_ptr<CredentialStore> m_credentials;
};
