/*
 * Stores preferences as JSON texts in an INI file and routes the two token keys to the credential
 * store instead. Writes and removals also advance a process-wide counter, so code that caches a
 * derived value can compare changeStamp() to learn whether anything may have changed.
 */
#include "core/storage/preference_store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>
#include <atomic>

#include "core/storage/preference_keys.h"

namespace {

// One counter for all stores in the process, so a change through any of them shows.
std::atomic<quint64>& stamp() {
    static std::atomic<quint64> value{0};
    return value;
}

void bumpStamp() {
    stamp().fetch_add(1, std::memory_order_relaxed);
}

// INI keys treat "/" as a group separator; keys are stored percent-encoded instead.
QString iniKey(const QString& key) {
    // For example, "a/b" is stored as "a%2Fb", while dots, underscores and hyphens stay readable.
    return QString::fromLatin1(QUrl::toPercentEncoding(key, "._-"));
}

QString encode(const QJsonValue& value) {
    // Wrap in an array so scalars serialise too, then drop the brackets.
    const QByteArray json = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // The text "a" becomes ["a"] and is stored as "a" with its quotes; true is stored as true.
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

std::optional<QJsonValue> decode(const QString& text) {
    QJsonParseError error{};
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray("[") + text.toUtf8() + QByteArray("]"), &error);
    // The size check refuses what is not exactly one value: "1,2" parses as two elements and empty
    // text as none.
    if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1) {
        return std::nullopt;
    }
    return doc.array().first();
}

}  // namespace

PreferenceStore::PreferenceStore(const QString& filePath,
                                 std::unique_ptr<CredentialStore> credentials)
    : m_settings(filePath, QSettings::IniFormat), m_credentials(std::move(credentials)) {
    // A newly opened store may hold other values, so opening one counts as a change.
    bumpStamp();
}

quint64 PreferenceStore::changeStamp() {
    return stamp().load(std::memory_order_relaxed);
}

std::optional<QJsonValue> PreferenceStore::value(const QString& key) const {
    if (PrefKeys::isCredential(key)) {
        const std::optional<QString> v = m_credentials->read(key);
        return v ? std::optional<QJsonValue>(*v) : std::nullopt;
    }
    const QVariant raw = m_settings.value(iniKey(key));
    if (!raw.isValid()) {
        return std::nullopt;
    }
    return decode(raw.toString());
}

bool PreferenceStore::setValue(const QString& key, const QJsonValue& value) {
    // Advanced before the write and whatever its outcome, so a moved stamp means a possible
    // change, not a certain one.
    bumpStamp();
    if (PrefKeys::isCredential(key)) {
        m_credentials->write(key, value.toString());
        return true;
    }
    m_settings.setValue(iniKey(key), encode(value));
    return m_settings.status() == QSettings::NoError;
}

bool PreferenceStore::remove(const QString& key) {
    bumpStamp();
    if (PrefKeys::isCredential(key)) {
        m_credentials->remove(key);
        return true;
    }
    m_settings.remove(iniKey(key));
    return true;
}

bool PreferenceStore::clearAll() {
    bumpStamp();
    // The credential interface has no call to clear everything, so both keys are removed by name.
    m_credentials->remove(PrefKeys::accessToken);
    m_credentials->remove(PrefKeys::refreshToken);
    m_settings.clear();
    // Writes the file now, so the status below covers the clearing itself.
    m_settings.sync();
    return m_settings.status() == QSettings::NoError;
}

void PreferenceStore::sync() {
    m_settings.sync();
}
