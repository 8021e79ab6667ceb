/*
 * Checks that stored preferences keep their type, that tokens stay out of the preferences file,
 * and that session checks follow the stored values. Each test starts from the shared preferences
 * fixture and reads or writes through handles over one common store.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "core/di/dependence_injection.h"
#include "core/storage/credential_store.h"
#include "core/storage/preference_keys.h"
#include "core/storage/preference_store.h"
#include "support/coro_wait.h"
#include "support/prefs_fixture.h"

namespace {

using Preferences = PrefsFixture;

// A getter answers only for the kind that was written. Asking for another kind gives nullopt, as
// an unknown key does, and no conversion takes place: the string "3" is not read as a boolean.
TEST_F(Preferences, ValuesKeepTheirKind) {
    auto p = prefs();
    p->setBool(PrefKeys::isReadOnly, true);
    p->setString(PrefKeys::shopCount, QStringLiteral("3"));
    p->setStringList(PrefKeys::timezoneData, {QStringLiteral("{\"id\":\"a\"}"), QString()});

    EXPECT_EQ(p->getBool(PrefKeys::isReadOnly), true);
    EXPECT_EQ(p->getString(PrefKeys::isReadOnly), std::nullopt);
    EXPECT_EQ(p->getString(PrefKeys::shopCount), QStringLiteral("3"));
    EXPECT_EQ(p->getBool(PrefKeys::shopCount), std::nullopt);
    EXPECT_EQ(p->getStringList(PrefKeys::timezoneData),
              (QStringList{QStringLiteral("{\"id\":\"a\"}"), QString()}));
    EXPECT_EQ(p->getString(PrefKeys::timezoneData), std::nullopt);
    EXPECT_EQ(p->getString(QStringLiteral("never.written")), std::nullopt);
    // A write through one handle is visible through another at once.
    EXPECT_EQ(prefs()->getBool(PrefKeys::isReadOnly), true);
}

TEST_F(Preferences, PlainValuesPersistButTokensNeverReachTheFile) {
    auto p = prefs();
    p->setString(PrefKeys::accessToken, QStringLiteral("secret-access-token"));
    p->setString(PrefKeys::refreshToken, QStringLiteral("secret-refresh-token"));
    p->setString(PrefKeys::shopId, QStringLiteral("shop/1 with spaces"));
    p->setString(QStringLiteral("cache.calendar.staff.json.shop-1"), QStringLiteral("[]"));
    // Forces pending writes to disk, since the file is read directly below.
    DependenceInjection::preferenceStore().sync();

    QFile file(preferencesPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray contents = file.readAll();
    EXPECT_FALSE(contents.contains("secret-access-token"));
    EXPECT_FALSE(contents.contains("secret-refresh-token"));

    // A second store over the same file sees the plain values, with their kinds.
    PreferenceStore reopened(preferencesPath(), std::make_unique<MemoryCredentialStore>());
    // This store has its own empty credential store, so it could find a token only in the file.
    // The missing access token therefore confirms the split between the two.
    SharedPrefManager other(reopened);
    EXPECT_EQ(other.getString(PrefKeys::shopId), QStringLiteral("shop/1 with spaces"));
    EXPECT_EQ(other.getString(QStringLiteral("cache.calendar.staff.json.shop-1")),
              QStringLiteral("[]"));
    EXPECT_EQ(other.getString(PrefKeys::accessToken), std::nullopt);
}

TEST_F(Preferences, SessionTestsAndClearAll) {
    auto p = prefs();
    EXPECT_FALSE(SharedPrefManager::haveSession());
    // An empty token counts as no session, just like a token that was never written.
    p->setString(PrefKeys::accessToken, QString());
    EXPECT_FALSE(SharedPrefManager::haveSession());
    p->setString(PrefKeys::accessToken, QStringLiteral("t"));
    EXPECT_TRUE(SharedPrefManager::haveSession());
    EXPECT_FALSE(SharedPrefManager::haveShopId());
    p->setString(PrefKeys::shopId, QStringLiteral("s"));
    EXPECT_TRUE(SharedPrefManager::haveShopId());

    // Clearing covers the credentials, the plain values and even the environment preference, not
    // just the session keys.
    p->clearAll();
    EXPECT_FALSE(SharedPrefManager::haveSession());
    EXPECT_FALSE(SharedPrefManager::haveShopId());
    EXPECT_EQ(p->getString(PrefKeys::refreshToken), std::nullopt);
    EXPECT_EQ(p->getString(PrefKeys::env), std::nullopt);
}

}  // namespace
