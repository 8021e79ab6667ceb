/*
 * Checks how the service addresses are chosen from the installed settings and the stored
 * environment preference, and how a settings file is located and read. The fixture installs a
 * table in which each role has one production and one development address, so an address shows
 * which role and environment it came from. Tests change the environment preference or the table
 * and then compare what Config returns. The installed settings are shared state, so the fixture
 * swaps in empty ones before the preferences fixture is torn down. The last test stands apart and
 * works on a temporary ini file.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include "constants/app_settings.h"
#include "constants/config.h"
#include "constants/data_constants.h"
#include "core/storage/preference_keys.h"
#include "support/coro_wait.h"
#include "support/prefs_fixture.h"

namespace {

class ConfigTest : public PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        QHash<QString, QString> values;
        for (const char* role :
             {"platform", "tenant", "auth", "user", "permission", "notification", "salon"}) {
            const QString r = QString::fromLatin1(role);
            values.insert(QStringLiteral("prod/") + r, QStringLiteral("https://%1.prod").arg(r));
            values.insert(QStringLiteral("dev/") + r, QStringLiteral("https://%1.dev/").arg(r));
        }
        values.insert(QStringLiteral("installer/url"), QStringLiteral("https://dl/setup.exe"));
        Config::install(AppSettings::fromValues(values));
    }
    void TearDown() override {
        Config::install(AppSettings());
        PrefsFixture::TearDown();
    }

    // The order matters, because the tests compare this list element by element with their own.
    // The first four addresses are all built from the platform role, and the other six follow the
    // remaining roles in the order tenant, auth, user, permission, notification, salon.
    static QStringList allUrls() {
        return {Config::apiPlatformPlumeoAIURL(),
                Config::identityApiPlatformPlumeoAIURL(),
                Config::messageUrl(),
                Config::posUrl(),
                Config::reviewServiceUrl(),
                Config::baseAuthUrl(),
                Config::userServiceUrl(),
                Config::permissionServiceUrl(),
                Config::notificationUrl(),
                Config::baseSalonUrl()};
    }
};

// Neither this test nor ConfigTest::SetUp writes the environment preference, so the value must
// already be in place once the base fixture has set up the preferences.
TEST_F(ConfigTest, FirstStartWritesProd) {
    EXPECT_EQ(prefs()->getString(PrefKeys::env), QStringLiteral("prod"));
    EXPECT_EQ(DataConstants::role, QStringLiteral("Admin"));
    EXPECT_TRUE(shopTimezoneName.isEmpty());
}

TEST_F(ConfigTest, DevSelectsEveryDevelopmentUrl) {
    prefs()->setString(PrefKeys::env, QStringLiteral("dev"));
    const QStringList expected = {QStringLiteral("https://platform.dev"),
                                  QStringLiteral("https://platform.dev/identity"),
                                  QStringLiteral("https://platform.dev/ai/api/v3/ai"),
                                  QStringLiteral("https://platform.dev/pos"),
                                  QStringLiteral("https://tenant.dev"),
                                  QStringLiteral("https://auth.dev"),
                                  QStringLiteral("https://user.dev"),
                                  QStringLiteral("https://permission.dev"),
                                  QStringLiteral("https://notification.dev"),
                                  QStringLiteral("https://salon.dev")};
    EXPECT_EQ(allUrls(), expected);
}

// Development needs the exact value "dev". Every other value tried here gives the production
// addresses, including the upper case "DEV", so the comparison is case-sensitive.
TEST_F(ConfigTest, AnythingElseSelectsProduction) {
    const QStringList expected = {QStringLiteral("https://platform.prod"),
                                  QStringLiteral("https://platform.prod/identity"),
                                  QStringLiteral("https://platform.prod/ai/api/v3/ai"),
                                  QStringLiteral("https://platform.prod/pos"),
                                  QStringLiteral("https://tenant.prod"),
                                  QStringLiteral("https://auth.prod"),
                                  QStringLiteral("https://user.prod"),
                                  QStringLiteral("https://permission.prod"),
                                  QStringLiteral("https://notification.prod"),
                                  QStringLiteral("https://salon.prod")};
    for (const char* env : {"prod", "DEV", "staging", ""}) {
        prefs()->setString(PrefKeys::env, QString::fromLatin1(env));
        EXPECT_EQ(allUrls(), expected) << env;
    }
    // A key that is absent is a different case from the empty string tried in the loop, and it
    // falls back to production too.
    prefs()->remove(PrefKeys::env);
    EXPECT_EQ(allUrls(), expected);
    // The installer address is read through a coroutine, so runTask drives it to its result. Its
    // settings key has no environment prefix.
    EXPECT_EQ(runTask(Config::storeUrl()), QStringLiteral("https://dl/setup.exe"));
}

TEST_F(ConfigTest, MissingRoleIsUnreachable) {
    // Installing replaces the whole table instead of merging into it, so the platform entry from
    // SetUp is gone and only the auth role is left.
    Config::install(
        AppSettings::fromValues({{QStringLiteral("prod/auth"), QStringLiteral("https://a")}}));
    EXPECT_EQ(Config::baseAuthUrl(), QStringLiteral("https://a"));
    EXPECT_TRUE(Config::apiPlatformPlumeoAIURL().isEmpty());
    // With no platform address the result is empty, not a bare "/pos", so a missing role cannot
    // turn into a relative address.
    EXPECT_TRUE(Config::posUrl().isEmpty());
}

TEST(SettingsFile, LocatedByFlagThenEnvironment) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("custom.ini"));
    {
        // The inner scope closes the file, which flushes the text to disk before anything below
        // reads it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[prod]\nplatform = https://p.example\n");
    }
    // The first argument stands for the program name, and the path is taken from the argument
    // after the flag.
    EXPECT_EQ(locateSettingsFile({QStringLiteral("plumeo"), QStringLiteral("--config"), path}).path,
              path);
    // An explicit path that does not exist is reported, not replaced by another file.
    const SettingsLocation missing =
        locateSettingsFile({QStringLiteral("plumeo"), QStringLiteral("--config"),
                            dir.filePath(QStringLiteral("no.ini"))});
    EXPECT_TRUE(missing.path.isEmpty());
    // The one entry shows that the search ended with the explicit path and tried no fallback.
    EXPECT_EQ(missing.looked.size(), 1);

    // Without the flag the environment variable supplies the path. It is unset again afterwards
    // because it belongs to the whole process and would steer later lookups.
    qputenv("PLUMEO_CONFIG", path.toUtf8());
    EXPECT_EQ(locateSettingsFile({QStringLiteral("plumeo")}).path, path);
    qunsetenv("PLUMEO_CONFIG");

    const auto settings = AppSettings::fromFile(path);
    ASSERT_TRUE(settings.has_value());
    // A section and its key are joined with a slash, so platform under [prod] is read as
    // "prod/platform", the same form the fixture uses.
    EXPECT_EQ(settings->value(QStringLiteral("prod/platform")),
              QStringLiteral("https://p.example"));
    // A file that is absent gives no settings object at all, which a caller can tell apart from
    // settings that are merely empty.
    EXPECT_FALSE(AppSettings::fromFile(dir.filePath(QStringLiteral("absent.ini"))).has_value());
}

}  // namespace
