#pragma once

#include <QStringList>
#include <optional>

class PreferenceStore;

// The light handle on the preference store that the service locator hands out; every
// handle works on the same store. Getters answer at once; a value stored under another
// kind reads as no value.
class SharedPrefManager {
public:
    explicit SharedPrefManager(PreferenceStore& store) : m_store(&store) {}

    bool setString(const QString& key, const QString& value);
    bool setBool(const QString& key, bool value);
    bool setStringList(const QString& key, const QStringList& value);

    std::optional<QString> getString(const QString& key) const;
    std::optional<bool> getBool(const QString& key) const;
    std::optional<QStringList> getStringList(const QString& key) const;

    bool remove(const QString& key);
    // Removes every key, the two session tokens included.
    bool clearAll();

    // "accessToken" holds a non-empty text.
    static bool haveSession();
    // "shopId" holds a non-empty text.
    static bool haveShopId();

private:
    PreferenceStore* m_store;
};
