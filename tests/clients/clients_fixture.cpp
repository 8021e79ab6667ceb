/*
 * Holds the shared steps of the client tests: reaching the HTTP client, signing in and checking a
 * table of requests.
 */
#include "clients_fixture.h"

#include <gtest/gtest.h>
#include <QJsonDocument>

#include "constants/app_settings.h"
#include "constants/config.h"
#include "core/api/auth/auth_api_client.h"
#include "core/logging/crash_reporting.h"
#include "core/network/dio_client.h"
#include "core/storage/preference_keys.h"
#include "support/local_server_fixture.h"

DioClient& ClientsFixture::dio() const {
    return DioClient::setup();
}

void ClientsFixture::signIn(const QString& username, const QString& password) {
    const AuthApiClient auth = client<AuthApiClient>(&Config::baseAuthUrl);
    const auto answer = runTask(auth.login(QJsonObject{{QStringLiteral("username"), username},
                                                       {QStringLiteral("password"), password}}));
    // A failed assertion only leaves this function, with no token stored; the calling test runs
    // on.
    ASSERT_TRUE(answer.data && answer.data->accessToken);
    prefs()->setString(PrefKeys::accessToken, *answer.data->accessToken);
    prefs()->setString(PrefKeys::refreshToken, answer.data->refreshToken.value_or(QString()));
}

void expectWireForms(ClientsFixture*, const QList<WireCase>& cases,
                     const std::function<const LocalRequest&()>& last) {
    for (const WireCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.send();
        // Fetched after send, so it belongs to this row.
        const LocalRequest& r = last();
        EXPECT_EQ(r.method, c.method);
        EXPECT_EQ(r.path, c.path);
        // Compared in encoded form, so that a plus sign or %26 in the table is matched literally.
        EXPECT_EQ(r.query.query(QUrl::FullyEncoded), c.query);
        // Undefined differs from null: it asks for a request with no body at all.
        if (c.body.isUndefined()) {
            EXPECT_TRUE(r.body.isEmpty()) << r.body.constData();
        } else {
            EXPECT_EQ(BackendFixture::bodyJson(r), c.body) << r.body.constData();
        }
    }
}
