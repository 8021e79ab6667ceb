/*
 * Exercises the renewal of a refused access token: a 401 or 403 starts one refresh, the waiting
 * requests go out again with the new token, and a failed refresh signs the user out. Tests add
 * refusals for /echo and, where the refresh itself should fail, a rule for its route, then compare
 * the callers' outcomes with the requests the server recorded. The refreshing flag and the retry
 * queue are shared by the whole process, so several tests end by checking that they were reset.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonObject>
#include <QTimer>

#include "core/di/get_it.h"
#include "core/network/auth_interceptor.h"
#include "core/storage/preference_keys.h"
#include "http_fixture.h"
#include "http_outcome.h"
#include "support/coro_wait.h"

namespace {

const QString kEcho = QStringLiteral("/echo");
const QString kRefresh = QStringLiteral("/auth/refresh-token");

class TokenRefresh : public HttpFixture {
protected:
    void SetUp() override {
        HttpFixture::SetUp();
        // The default sign-in includes a shop, so a retry has the tenant header to carry as well.
        signIn();
    }

    // Refuses the next count GETs of /echo. Three calls at once use up reject(3) with their first
    // attempts, so their retries get through; one call with reject(2) is refused on its retry too.
    void reject(int count, int status = 401) {
        m_server->failures().add(FailureRule{"GET", kEcho, count, status, 0, false, {}});
    }

    // Starts all n requests before waiting for one of them, so that their refusals overlap. The id
    // in the query shows later whether each caller got its own answer and not a neighbour's.
    std::vector<HttpOutcome> concurrentGets(int n) {
        std::vector<QCoro::Task<HttpOutcome>> tasks;
        for (int i = 0; i < n; ++i) {
            RequestOptions o = request("GET", kEcho);
            o.queryParameters = {{QStringLiteral("id"), QString::number(i)}};
            tasks.push_back(outcomeOf(*m_dio, o));
        }
        return waitAll(std::move(tasks));
    }

    // Needs an outcome with a response; the callers assert that first.
    static QString echoedId(const HttpOutcome& out) {
        return out.response->data.toObject()
            .value(QStringLiteral("data"))
            .toObject()
            .value(QStringLiteral("id"))
            .toString();
    }
};

TEST_F(TokenRefresh, ThreeConcurrent401sShareOneRefresh) {
    reject(3);
    const std::vector<HttpOutcome> outs = concurrentGets(3);

    EXPECT_EQ(countRequests(kRefresh), 1);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(outs[i].response.has_value()) << i;
        EXPECT_EQ(echoedId(outs[i]), QString::number(i));
    }
    const QList<LocalRequest> echoes = requestsTo(kEcho);
    // Three refused attempts and then three retries, so entries 3 to 5 are the ones that must
    // carry the new token.
    ASSERT_EQ(echoes.size(), 6);
    for (int i = 3; i < 6; ++i) {
        EXPECT_EQ(echoes[i].header("Authorization"), QByteArray("Bearer access-1"));
    }
    EXPECT_EQ(prefs()->getString(PrefKeys::accessToken), QStringLiteral("access-1"));
    // The refresh renews the access token alone; the refresh token stays as it was stored.
    EXPECT_EQ(prefs()->getString(PrefKeys::refreshToken), kRefreshToken);
    const LogEntry* refreshed = findLog(QStringLiteral("auth token refreshed"));
    ASSERT_NE(refreshed, nullptr);
    EXPECT_EQ(refreshed->attribute(QStringLiteral("http.status")).toInt(), 401);
    // One of the three refused calls runs the refresh and the other two wait for it.
    EXPECT_EQ(refreshed->attribute(QStringLiteral("queued_retries")).toInt(), 2);
    EXPECT_EQ(m_signOuts, 0);
    EXPECT_FALSE(AuthInterceptor::isRefreshing());
}

TEST_F(TokenRefresh, FiftyConcurrent401sStillOneRefresh) {
    // Far more calls than connections, so refusals keep arriving after the first one has come in,
    // and they must not start a second refresh. The 403 shows that it is treated like a 401.
    reject(50, 403);
    const std::vector<HttpOutcome> outs = concurrentGets(50);
    EXPECT_EQ(countRequests(kRefresh), 1);
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(outs[i].response.has_value()) << i;
        EXPECT_EQ(echoedId(outs[i]), QString::number(i));
    }
    EXPECT_EQ(countRequests(kEcho), 100);
}

TEST_F(TokenRefresh, RetryRefusedAgainReachesTheCallerWithoutAnotherRefresh) {
    // One refusal for the first attempt and one for its retry. A second refresh here could repeat
    // without end, so the caller gets the 401; the refresh in between succeeded, hence no
    // sign-out.
    reject(2);
    const HttpOutcome out = runTask(outcomeOf(*m_dio, request("GET", kEcho)));
    ASSERT_TRUE(out.error.has_value());
    EXPECT_EQ(out.status(), 401);
    EXPECT_EQ(countRequests(kRefresh), 1);
    EXPECT_EQ(countRequests(kEcho), 2);
    EXPECT_EQ(m_signOuts, 0);
}

TEST_F(TokenRefresh, ServerErrorIsNeverRefreshed) {
    // A new token cannot cure a server error, so the 500 goes straight to the caller.
    reject(1, 500);
    const HttpOutcome out = runTask(outcomeOf(*m_dio, request("GET", kEcho)));
    ASSERT_TRUE(out.error.has_value());
    EXPECT_EQ(out.error->type(), DioExceptionType::badResponse);
    EXPECT_EQ(out.status(), 500);
    EXPECT_EQ(countRequests(kRefresh), 0);
}

TEST_F(TokenRefresh, RetryIsAnExactCopyWithRenewedToken) {
    // The rule's path is a prefix, so it also covers the longer path below.
    m_server->failures().add(FailureRule{"PATCH", kEcho, 1, 401, 0, false, {}});
    // The path is already encoded. Encoding it once more for the retry would turn %20 into %2520,
    // and the lookup by path further down would then miss that request.
    RequestOptions o = request("PATCH", kEcho + QStringLiteral("/a%20b"));
    o.queryParameters = {{QStringLiteral("q"), QStringLiteral("x y")}, {QStringLiteral("n"), 3}};
    o.body = RequestBody::ofText(QStringLiteral("[\"p1\",\"p2\"]"));
    o.contentType = "text/plain";
    o.setHeader("X-Trace", "t-7");
    // An odd value that cannot be mistaken for the client's usual 60000 ms.
    o.receiveTimeout = std::chrono::milliseconds(4321);
    const HttpOutcome out = runTask(outcomeOf(*m_dio, o));
    ASSERT_TRUE(out.response.has_value());
    EXPECT_EQ(out.response->requestOptions.receiveTimeout, std::chrono::milliseconds(4321));

    const QList<LocalRequest> sent = requestsTo(kEcho + QStringLiteral("/a%20b"));
    ASSERT_EQ(sent.size(), 2);
    const LocalRequest& first = sent[0];
    const LocalRequest& again = sent[1];
    EXPECT_EQ(again.method, first.method);
    // In the query the space is sent as a plus sign, while the path keeps its %20; the number goes
    // out as plain digits.
    EXPECT_EQ(again.query.query(QUrl::FullyEncoded), QStringLiteral("q=x+y&n=3"));
    EXPECT_EQ(again.query.query(QUrl::FullyEncoded), first.query.query(QUrl::FullyEncoded));
    EXPECT_EQ(again.body, QByteArray("[\"p1\",\"p2\"]"));
    EXPECT_EQ(again.header("Content-Type"), QByteArray("text/plain"));
    EXPECT_EQ(again.header("X-Trace"), QByteArray("t-7"));
    EXPECT_EQ(first.header("Authorization"), (QStringLiteral("Bearer ") + kAccessToken).toUtf8());
    EXPECT_EQ(again.header("Authorization"), QByteArray("Bearer access-1"));
    EXPECT_EQ(again.header("X-Tenant-Id"), QByteArray("shop-1"));
}

// Each way the refresh can fail: every waiting request fails promptly with its own
// failure, the overlay is hidden, the user is signed out and the line is logged.
struct RefreshFailure {
    // Becomes the last part of the generated test name, so it has to be unique and made of
    // letters, digits or underscores.
    const char* name;
    FailureRule rule;
    // Messages that must all be logged; other lines may appear beside them.
    std::vector<const char*> logs;
};

class RefreshFails : public TokenRefresh, public ::testing::WithParamInterface<RefreshFailure> {};

TEST_P(RefreshFails, EveryWaiterFailsAndTheUserIsSignedOut) {
    reject(3);
    m_server->failures().add(GetParam().rule);
    // Read before the requests start, so that the later comparison shows the session was ended by
    // this failure.
    const quint64 session = DioClient::sessionGeneration();
    QElapsedTimer clock;
    clock.start();
    const std::vector<HttpOutcome> outs = concurrentGets(3);
    // The failed refresh has to release the waiting calls; their own receive limit of 60 s would
    // come far too late.
    EXPECT_LT(clock.elapsed(), 3000);
    for (const HttpOutcome& out : outs) {
        ASSERT_TRUE(out.error.has_value());
        // The callers see the 401 that refused them, even where the refresh itself failed with a
        // 403 or a 500.
        EXPECT_EQ(out.status(), 401);
    }
    EXPECT_EQ(countRequests(kRefresh), 1);
    // First attempts only: without a new token nothing is sent again.
    EXPECT_EQ(countRequests(kEcho), 3);
    EXPECT_GE(m_signOuts, 1);
    EXPECT_GE(m_dismisses, 1);
    EXPECT_GT(DioClient::sessionGeneration(), session);
    for (const char* message : GetParam().logs) {
        EXPECT_TRUE(hasLog(QString::fromUtf8(message))) << message;
    }
    EXPECT_FALSE(hasLog(QStringLiteral("auth token refreshed")));
    // The failed refresh stored nothing, not even the empty token of the emptyToken case.
    EXPECT_EQ(prefs()->getString(PrefKeys::accessToken), kAccessToken);
    EXPECT_FALSE(AuthInterceptor::isRefreshing());
    EXPECT_EQ(AuthInterceptor::queuedRetries(), 0);
}

// The cases differ in the lines they log. A 403 adds the rejection line, and a 500 or a body that
// is not JSON counts as a failed endpoint. An empty token comes in a well-formed answer, so for it
// just the line about the null token is expected.
INSTANTIATE_TEST_SUITE_P(
    Paths, RefreshFails,
    ::testing::Values(RefreshFailure{"rejected403",
                                     FailureRule{"POST", kRefresh, 1, 403, 0, false, {}},
                                     {"refresh-token rejected; forcing logout",
                                      "refresh-token endpoint failed",
                                      "auth token refresh returned null; forcing logout"}},
                      RefreshFailure{"emptyToken",
                                     FailureRule{"POST", kRefresh, 1, 0, 0, false,
                                                 QByteArray(R"({"success":true,"data":""})")},
                                     {"auth token refresh returned null; forcing logout"}},
                      RefreshFailure{"serverError",
                                     FailureRule{"POST", kRefresh, 1, 500, 0, false, {}},
                                     {"refresh-token endpoint failed",
                                      "auth token refresh returned null; forcing logout"}},
                      RefreshFailure{"notJson",
                                     FailureRule{"POST", kRefresh, 1, 0, 0, true, {}},
                                     {"refresh-token endpoint failed",
                                      "auth token refresh returned null; forcing logout"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TokenRefresh, RefreshThatThrowsFailsEveryWaiter) {
    reject(2);
    // Without a preference store the refresh cannot even read its token.
    getIt().unregister<SharedPrefManager>();
    const std::vector<HttpOutcome> outs = concurrentGets(2);
    ASSERT_TRUE(outs[0].error.has_value());
    EXPECT_EQ(outs[0].status(), 401);
    // The sign-out aborts what is still on the network.
    ASSERT_TRUE(outs[1].error.has_value());
    // Which of the two it is depends on whether this call's own 401 arrived before the sign-out.
    EXPECT_TRUE(outs[1].status() == 401 || outs[1].error->type() == DioExceptionType::cancel);
    EXPECT_TRUE(hasLog(QStringLiteral("auth token refresh threw; forcing logout")));
    // The refresh failed before anything was sent.
    EXPECT_EQ(countRequests(kRefresh), 0);
    EXPECT_EQ(m_signOuts, 1);
    EXPECT_FALSE(AuthInterceptor::isRefreshing());
}

TEST_F(TokenRefresh, SignOutAbortsRequestsInFlight) {
    m_server->failures().add(FailureRule{"GET", kEcho, 1, 0, 3000, false, {}});
    QCoro::Task<HttpOutcome> task = outcomeOf(*m_dio, request("GET", kEcho));
    // Fires inside the event loop that runTask drives, when the request is already waiting for its
    // answer. That answer is due after 3000 ms, so an end below 2000 ms can only come from the
    // sign-out.
    QTimer::singleShot(100, [] { DioClient::endSession(); });
    QElapsedTimer clock;
    clock.start();
    const HttpOutcome out = runTask(std::move(task));
    EXPECT_LT(clock.elapsed(), 2000);
    ASSERT_TRUE(out.error.has_value());
    EXPECT_EQ(out.error->type(), DioExceptionType::cancel);
}

TEST_F(TokenRefresh, RefreshCutShortBySignOutStoresNothing) {
    reject(1);
    // The refresh's answer is held for 1500 ms and the session ends at 300 ms, so the sign-out
    // falls in the middle of the refresh.
    m_server->failures().add(FailureRule{"POST", kRefresh, 1, 0, 1500, false, {}});
    QCoro::Task<HttpOutcome> task = outcomeOf(*m_dio, request("GET", kEcho));
    QTimer::singleShot(300, [] { DioClient::endSession(); });
    const HttpOutcome out = runTask(std::move(task));
    ASSERT_TRUE(out.error.has_value());
    // The caller gets the refusal of its own request, not the cancellation of the refresh.
    EXPECT_EQ(out.status(), 401);
    // A token stored after the sign-out would bring back a session that has ended.
    EXPECT_EQ(prefs()->getString(PrefKeys::accessToken), kAccessToken);
    EXPECT_FALSE(AuthInterceptor::isRefreshing());
}

}  // namespace
