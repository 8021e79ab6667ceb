/*
 * Checks what a REST call puts on the wire and how its answers are read back. Many tests go
 * through RestWire::send, which runs a raw call against the local server, and then compare the
 * recorded path, query, method, body and headers. Another registers canned replies and checks
 * which exception type comes out of the call. The last two resolve clients through the service
 * locator: one fetches time zones end to end, the other installs its own settings and compares
 * base URLs.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include "constants/app_settings.h"
#include "constants/config.h"
#include "core/api/api_client/api_client.h"
#include "core/api/audit/audit_api_client.h"
#include "core/api/auth/auth_api_client.h"
#include "core/api/credit/credit_api_client.h"
#include "core/api/identity/identity_api_client.h"
#include "core/api/message/message_api_client.h"
#include "core/api/notification/notification_client.h"
#include "core/api/permission/permission_client.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/api/pos/pos_client.h"
#include "core/api/rest_errors.h"
#include "core/api/review/review_api_client.h"
#include "core/api/user/user_api_client.h"
#include "core/di/get_it.h"
#include "core/network/dio_client.h"
#include "core/network/dio_exception.h"
#include "core/storage/preference_keys.h"
#include "models/base/payload_readers.h"
#include "rest_fixture.h"
#include "support/coro_wait.h"

namespace {

class RestWire : public RestFixture {
protected:
    // Sends the request and keeps what reached the server, whatever the answer.
    const LocalRequest& send(RestRequest request, const QString& base = QString()) {
        // An empty base means the server's own address; a test passes another one to check how
        // address and path are joined.
        TestRestClient c(DioClient::setup(), base.isEmpty() ? m_server->baseUrl() : base);
        try {
            // No test that uses send registers a reply, so the fixture's 404 is the expected
            // answer and its exception is dropped.
            runTask(c.call(std::move(request), payload::Raw{}));
        } catch (const std::exception&) {
        }
        // The result is a reference, so the tests finish checking one request before they send the
        // next.
        return lastRequest();
    }

    // FullyEncoded keeps the percent escapes, so tests compare the text as sent, not a decoded
    // form of it.
    static QString rawQuery(const LocalRequest& r) { return r.query.query(QUrl::FullyEncoded); }
};

TEST_F(RestWire, PathParametersStayInsideTheirSegment) {
    // The slash, question mark, ampersand, hash and space in the value must arrive escaped;
    // otherwise they would split the path or start a query or fragment.
    const LocalRequest& r =
        send({"GET", QStringLiteral("/t/") + rest_path::param(QStringLiteral("a/b?c&d#e f")), {}});
    EXPECT_EQ(r.path, QStringLiteral("/t/a%2Fb%3Fc%26d%23e%20f"));
    EXPECT_TRUE(r.query.isEmpty());
    // Dots inside a longer value pass through. A value that is just "." or ".." throws, because as
    // a segment of its own it would be resolved as a path step and change the route.
    EXPECT_EQ(rest_path::param(QStringLiteral("x..y")), QStringLiteral("x..y"));
    EXPECT_THROW(rest_path::param(QStringLiteral("..")), InvalidPathParameter);
    EXPECT_THROW(rest_path::param(QStringLiteral(".")), InvalidPathParameter);
}

TEST_F(RestWire, QueryKeepsOrderEncodesAndWritesNullKeysBare) {
    // One entry for each scalar JSON kind: null, string, whole number, fraction and boolean. The
    // order of the list is the order expected on the wire.
    const QList<QueryParam> query{{QStringLiteral("keyword"), QJsonValue()},
                                  {QStringLiteral("q"), QStringLiteral("a b&c=d#")},
                                  {QStringLiteral("n"), 3},
                                  {QStringLiteral("f"), 1.5},
                                  {QStringLiteral("b"), true}};
    // A null value leaves its key bare, with no equals sign. The string is encoded as in a form,
    // so its spaces become plus signs while "&", "=" and "#" are escaped.
    EXPECT_EQ(rawQuery(send({"GET", QStringLiteral("/t/q"), query})),
              QStringLiteral("keyword&q=a+b%26c%3Dd%23&n=3&f=1.5&b=true"));
    // The fourth member of the request, set to true, drops null entries: "keyword" goes and the
    // rest stays as it was.
    EXPECT_EQ(rawQuery(send({"GET", QStringLiteral("/t/q"), query, true})),
              QStringLiteral("q=a+b%26c%3Dd%23&n=3&f=1.5&b=true"));
}

TEST_F(RestWire, FixedQueryInThePathAndAddressJoining) {
    // A query written into the path survives an empty parameter list. With parameters it stays in
    // front, so "size=1000" and x=1 give "size=1000&x=1".
    EXPECT_EQ(rawQuery(send({"GET", QStringLiteral("/t/s?size=1000"), {}})),
              QStringLiteral("size=1000"));
    const LocalRequest& r =
        send({"GET", QStringLiteral("/t/s?size=1000"), {{QStringLiteral("x"), 1}}});
    EXPECT_EQ(rawQuery(r), QStringLiteral("size=1000&x=1"));
    // Joined as plain text, this base and path would give "///t//j"; each run of slashes has to
    // shrink to one.
    EXPECT_EQ(
        send({"GET", QStringLiteral("//t//j"), {}}, m_server->baseUrl() + QStringLiteral("/")).path,
        QStringLiteral("/t/j"));
    // The ".." step removes "/x", which leaves "/t/d".
    EXPECT_EQ(send({"GET", QStringLiteral("/x/../t/d"), {}}).path, QStringLiteral("/t/d"));
}

TEST_F(RestWire, BodiesOfEveryKind) {
    // The method is given in lower case and must arrive in upper case. A DELETE can carry a body
    // too.
    const LocalRequest& del =
        send({"delete",
              QStringLiteral("/t/b"),
              {},
              false,
              RequestBody::ofJson(QJsonObject{{QStringLiteral("ids"), QJsonArray{1, 2}}})});
    EXPECT_EQ(del.method, QByteArray("DELETE"));
    EXPECT_EQ(del.body, QByteArray(R"({"ids":[1,2]})"));
    EXPECT_EQ(del.header("Content-Type"), QByteArray("application/json"));

    const LocalRequest& patch =
        send({"PATCH",
              QStringLiteral("/t/b"),
              {},
              false,
              RequestBody::ofJson(QJsonObject{{QStringLiteral("a"), QJsonValue()}})});
    EXPECT_EQ(patch.method, QByteArray("PATCH"));
    // A null member stays in a JSON body, unlike a null query entry, which the request can be told
    // to drop.
    EXPECT_EQ(patch.body, QByteArray(R"({"a":null})"));

    // Text goes out exactly as given, including the space after the comma that compact JSON would
    // lose, yet it is still labelled as JSON.
    const LocalRequest& text = send({"PUT",
                                     QStringLiteral("/t/b"),
                                     {},
                                     false,
                                     RequestBody::ofText(QStringLiteral("[\"p2\", \"p1\"]"))});
    EXPECT_EQ(text.body, QByteArray("[\"p2\", \"p1\"]"));
    EXPECT_EQ(text.header("Content-Type"), QByteArray("application/json"));

    const LocalRequest& none = send({"GET", QStringLiteral("/t/b"), {}});
    EXPECT_TRUE(none.body.isEmpty());
    EXPECT_TRUE(none.header("Content-Type").isEmpty());
}

TEST_F(RestWire, RepliesThatAreNotEnvelopes) {
    // The first two replies declare JSON but hold no value, the next two do not declare JSON, and
    // the last two are valid JSON of the wrong shape.
    reply(QStringLiteral("empty"), LocalReply::text("", 200, "application/json"));
    reply(QStringLiteral("null"), LocalReply::text("null", 200, "application/json"));
    reply(QStringLiteral("html"), LocalReply::text("<html></html>", 200, "text/html"));
    reply(QStringLiteral("bare"), LocalReply::text("", 200, ""));
    reply(QStringLiteral("array"), LocalReply::json(QJsonArray{1, 2}));
    reply(QStringLiteral("typed"),
          LocalReply::json(QJsonObject{{QStringLiteral("statusCode"), QStringLiteral("200")}}));
    const TestRestClient c = client();
    // The client is captured by reference, so it has to outlive the tasks made here.
    auto get = [&c](const char* name) {
        return c.call(RestRequest{"GET", QStringLiteral("/t/") + QLatin1String(name), {}},
                      payload::Raw{});
    };
    EXPECT_THROW(runTask(get("empty")), NullValueError);
    EXPECT_THROW(runTask(get("null")), NullValueError);
    EXPECT_THROW(runTask(get("html")), DioException);
    EXPECT_THROW(runTask(get("bare")), DioException);
    EXPECT_THROW(runTask(get("array")), DioException);
    // The status code is the string "200" where a number is expected, which counts as a type error
    // and not as a failed request.
    EXPECT_THROW(runTask(get("typed")), JsonTypeError);
    // fetchValue expects no envelope, so the array that call rejects comes back whole.
    EXPECT_EQ(runTask(c.fetchValue({"GET", QStringLiteral("/t/array"), {}})).toArray().size(), 2);
    // Failures of the framework are the caller's to log.
    EXPECT_TRUE(m_sink->logs.isEmpty());
}

TEST_F(RestWire, TimeZonesEndToEndThroughTheLocator) {
    // No address is given here, so the test also shows that the locator's client is pointed at the
    // test server.
    const auto zones = runTask(getIt().get<PlatformPlumeoAIClient>()->getTimezones());
    EXPECT_EQ(zones.success, true);
    // These two checks must stop the test, because the search below dereferences the data.
    ASSERT_TRUE(zones.data.has_value());
    ASSERT_FALSE(zones.data->isEmpty());
    EXPECT_TRUE(std::any_of(zones.data->begin(), zones.data->end(), [](const TimezoneDTO& z) {
        return z.id == QStringLiteral("America/New_York") && z.offset == QStringLiteral("-05:00");
    }));
    EXPECT_EQ(lastRequest().path, QStringLiteral("/scheduling/v3/scheduling/timezones"));
}

TEST_F(RestWire, FactoriesReadTheBaseUrlWhenTheClientIsMade) {
    // Each service has its own host, so a client tied to the wrong setting shows up. Only the
    // platform also has a dev address, which the end of the test needs.
    Config::install(AppSettings::fromValues(
        {{QStringLiteral("prod/platform"), QStringLiteral("https://p.example")},
         {QStringLiteral("dev/platform"), QStringLiteral("https://d.example")},
         {QStringLiteral("prod/tenant"), QStringLiteral("https://t.example")},
         {QStringLiteral("prod/auth"), QStringLiteral("https://a.example")},
         {QStringLiteral("prod/user"), QStringLiteral("https://u.example")},
         {QStringLiteral("prod/permission"), QStringLiteral("https://g.example")},
         {QStringLiteral("prod/notification"), QStringLiteral("https://n.example")}}));
    const auto before = getIt().get<PlatformPlumeoAIClient>();
    EXPECT_EQ(before->baseUrl(), QStringLiteral("https://p.example"));
    EXPECT_EQ(getIt().get<CreditApiClient>()->baseUrl(), QStringLiteral("https://p.example"));
    EXPECT_EQ(getIt().get<IdentityApiClient>()->baseUrl(),
              QStringLiteral("https://p.example/identity"));
    EXPECT_EQ(getIt().get<MessageApiClient>()->baseUrl(),
              QStringLiteral("https://p.example/ai/api/v3/ai"));
    EXPECT_EQ(getIt().get<POSClient>()->baseUrl(), QStringLiteral("https://p.example/pos"));
    EXPECT_EQ(getIt().get<ReviewApiClient>()->baseUrl(), QStringLiteral("https://t.example"));
    EXPECT_EQ(getIt().get<AuditApiClient>()->baseUrl(), QStringLiteral("https://t.example"));
    EXPECT_EQ(getIt().get<AuthApiClient>()->baseUrl(), QStringLiteral("https://a.example"));
    EXPECT_EQ(getIt().get<UserApiClient>()->baseUrl(), QStringLiteral("https://u.example"));
    EXPECT_EQ(getIt().get<PermissionClient>()->baseUrl(), QStringLiteral("https://g.example"));
    EXPECT_EQ(getIt().get<NotificationClient>()->baseUrl(), QStringLiteral("https://n.example"));
    EXPECT_NE(getIt().get<ApiClient>(), nullptr);

    // The environment is a stored preference. Changing it affects clients resolved from now on,
    // while "before" keeps the address it was made with.
    prefs()->setString(PrefKeys::env, QStringLiteral("dev"));
    EXPECT_EQ(getIt().get<PlatformPlumeoAIClient>()->baseUrl(),
              QStringLiteral("https://d.example"));
    EXPECT_EQ(before->baseUrl(), QStringLiteral("https://p.example"));
    // Clients of different services share one HTTP client object, hence the comparison of
    // addresses and not of values.
    EXPECT_EQ(&before->dio(), &getIt().get<AuthApiClient>()->dio());
}

}  // namespace
