/*
 * Checks how the list of time zones gets into the preferences. setTimezones writes a built-in list
 * and syncTimezone fetches one from the platform, and both leave a list with entries alone. The
 * tests look at what is stored and at how many requests the server saw.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "core/platform/sync_timezone_isolate.h"
#include "core/storage/preference_keys.h"
#include "platform_fixture.h"
#include "support/coro_wait.h"

namespace {

class TimezoneSync : public PlatformFixture {
protected:
    // An absent list and an empty one look the same here; tests that need the difference ask
    // prefs() directly.
    QStringList stored() const {
        return prefs()->getStringList(PrefKeys::timezoneData).value_or(QStringList());
    }
    // Each stored entry is a JSON object written as text. Text that does not parse gives an empty
    // id.
    static QString id(const QString& encoded) {
        return QJsonDocument::fromJson(encoded.toUtf8()).object().value("id").toString();
    }
    // Adds up the matches over the server's whole request log, so tests compare running totals: 1
    // after the first fetch and still 1 after a sync that had nothing to do.
    qsizetype fetches() const {
        qsizetype n = 0;
        for (const LocalRequest& r : m_server->requests()) {
            n += r.path == QStringLiteral("/scheduling/v3/scheduling/timezones");
        }
        return n;
    }
};

TEST_F(TimezoneSync, FirstStartStoresTheBuiltInZonesOnce) {
    runTask(SyncTimezoneIsolate::setTimezones());
    const QStringList zones = stored();
    ASSERT_EQ(zones.size(), 43);
    EXPECT_EQ(id(zones.first()), QStringLiteral("Pacific/Midway"));
    EXPECT_EQ(id(zones.last()), QStringLiteral("Pacific/Auckland"));
    EXPECT_EQ(QJsonDocument::fromJson(zones.first().toUtf8()).object(),
              QJsonObject({{"id", "Pacific/Midway"},
                           {"name", "(GMT-11:00) Pacific/Midway"},
                           {"offset", "-11:00"}}));

    // A list already there is kept; the shell then has nothing to fetch.
    prefs()->setStringList(PrefKeys::timezoneData, {zones.first()});
    runTask(SyncTimezoneIsolate::setTimezones());
    EXPECT_EQ(stored().size(), 1);
    runTask(SyncTimezoneIsolate::syncTimezone());
    EXPECT_EQ(fetches(), 0);
}

TEST_F(TimezoneSync, AfterSignOutTheShellFetchesThePlatformsZonesOnce) {
    prefs()->clearAll();
    runTask(SyncTimezoneIsolate::syncTimezone());
    EXPECT_EQ(fetches(), 1);
    const QStringList zones = stored();
    // Eight zones, not 43, show that the list came from the platform and not from the built-in
    // one.
    ASSERT_EQ(zones.size(), 8);
    EXPECT_EQ(id(zones.first()), QStringLiteral("Pacific/Honolulu"));
    runTask(SyncTimezoneIsolate::syncTimezone());
    EXPECT_EQ(fetches(), 1);
}

TEST_F(TimezoneSync, AnEmptyAnswerIsStoredAndFetchedAgainNextTime) {
    answerOnce(QStringLiteral("/scheduling/v3/scheduling/timezones"), R"({"success": false})");
    runTask(SyncTimezoneIsolate::syncTimezone());
    // The key exists although the list is empty, which stored() alone could not show.
    ASSERT_TRUE(prefs()->getStringList(PrefKeys::timezoneData).has_value());
    EXPECT_TRUE(stored().isEmpty());
    // The canned answer served one request only, so this fetch gets the platform's usual eight
    // zones.
    runTask(SyncTimezoneIsolate::syncTimezone());
    EXPECT_EQ(fetches(), 2);
    EXPECT_EQ(stored().size(), 8);
}

TEST_F(TimezoneSync, AFailedFetchIsLoggedAndStoresNothing) {
    m_server->failures().add(
        {.pathPrefix = QStringLiteral("/scheduling/v3/scheduling/timezones"), .status = 500});
    // The failure does not reach the caller. Unlike after an empty answer, the key stays absent.
    runTask(SyncTimezoneIsolate::syncTimezone());
    EXPECT_TRUE(hasLog(QStringLiteral("syncTimezone fetch failed")));
    EXPECT_FALSE(prefs()->getStringList(PrefKeys::timezoneData).has_value());
}

}  // namespace
