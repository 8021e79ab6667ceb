/*
 * Checks which session headers a request carries and that their values are read from the
 * preferences at the moment of sending. A test prepares the stored session, calls /echo and looks
 * at the headers the server saw. The echo returns header names in lower case, so they are looked
 * up that way.
 */
#include <gtest/gtest.h>

#include <QJsonObject>

#include "core/storage/preference_keys.h"
#include "http_fixture.h"
#include "http_outcome.h"
#include "support/coro_wait.h"

namespace {

class SessionHeaders : public HttpFixture {
protected:
    QJsonObject sentHeaders() {
        const HttpOutcome out = runTask(outcomeOf(*m_dio, request("GET", QStringLiteral("/echo"))));
        EXPECT_FALSE(out.error.has_value());
        return out.response->data.toObject()
            .value(QStringLiteral("data"))
            .toObject()
            .value(QStringLiteral("headers"))
            .toObject();
    }
};

TEST_F(SessionHeaders, NoSessionSendsNone) {
    const QJsonObject h = sentHeaders();
    for (const char* name : {"authorization", "x-client-id", "x-tenant-id", "x-api-key"}) {
        EXPECT_FALSE(h.contains(QLatin1String(name))) << name;
    }
}

TEST_F(SessionHeaders, SessionBeforeShopSendsTokenAndKeyOnly) {
    // Without a shop the two id headers must be absent, not sent empty.
    signIn(false);
    const QJsonObject h = sentHeaders();
    EXPECT_EQ(h.value(QStringLiteral("authorization")).toString(),
              QStringLiteral("Bearer ") + kAccessToken);
    EXPECT_EQ(h.value(QStringLiteral("x-api-key")).toString(), kApiKey);
    EXPECT_FALSE(h.contains(QStringLiteral("x-client-id")));
    EXPECT_FALSE(h.contains(QStringLiteral("x-tenant-id")));
}

TEST_F(SessionHeaders, SessionWithShopSendsAllFourReadAtSendTime) {
    signIn(true);
    EXPECT_EQ(sentHeaders().value(QStringLiteral("x-tenant-id")).toString(),
              QStringLiteral("shop-1"));
    // Written straight to the preferences with no new sign-in: a client that kept its headers from
    // the first request would still send shop-1.
    prefs()->setString(PrefKeys::shopId, QStringLiteral("shop-2"));
    prefs()->setString(PrefKeys::accessToken, QStringLiteral("later"));
    const QJsonObject h = sentHeaders();
    EXPECT_EQ(h.value(QStringLiteral("authorization")).toString(), QStringLiteral("Bearer later"));
    EXPECT_EQ(h.value(QStringLiteral("x-client-id")).toString(), QStringLiteral("shop-2"));
    EXPECT_EQ(h.value(QStringLiteral("x-tenant-id")).toString(), QStringLiteral("shop-2"));
    // Signed out: none of them any more.
    prefs()->clearAll();
    EXPECT_FALSE(sentHeaders().contains(QStringLiteral("authorization")));
}

TEST_F(SessionHeaders, EmptyTokenStillCountsForTheHeaders) {
    prefs()->setString(PrefKeys::accessToken, QString());
    // An empty token is still a stored one, so the header is sent; the space after Bearer does not
    // survive the transfer.
    EXPECT_EQ(sentHeaders().value(QStringLiteral("authorization")).toString(),
              QStringLiteral("Bearer"));
}

}  // namespace
