/*
 * Drives the shared HTTP client through redirects, connection limits and answers that cannot be
 * parsed, and checks both what the caller gets and what reaches the servers or the console. A test
 * first adds failure rules to the local server, then runs a request through outcomeOf, which turns
 * a DioException into a value to inspect. A rule is used up by its count, so it has to be in place
 * before the request it is meant for, and a later request to the same path gets the ordinary
 * answer again.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QJsonObject>
#include <QTcpSocket>

#include "constants/app_settings.h"
#include "constants/config.h"
#include "core/api/auth/auth_api_client.h"
#include "core/di/get_it.h"
#include "core/platform/stripe_payment_api.h"
#include "core/upload/image_transfer.h"
#include "http_fixture.h"
#include "http_outcome.h"
#include "support/coro_wait.h"
#include "support/local_server_fixture.h"

namespace {

using std::chrono::milliseconds;

// A second loopback server that must never be reached.
class Redirects : public HttpFixture {
protected:
    void SetUp() override {
        // The base set-up comes first: signIn and the rules below work on the session and the
        // server it prepares.
        HttpFixture::SetUp();
        signIn();
        m_elsewhere = startLocalServer();
    }
    void TearDown() override {
        m_elsewhere.reset();
        HttpFixture::TearDown();
    }
    // Answers one matching request with the status and a redirect to the given address. The count
    // of 1 means that a client which follows back to the same path meets the real route there, not
    // a second redirect.
    void redirectNext(const QByteArray& method, const QString& path, const QString& to,
                      int status = 302) {
        FailureRule rule{method, path, 1, status, 0, false, {}};
        rule.redirectTo = to;
        m_server->failures().add(rule);
    }
    std::unique_ptr<LocalServer> m_elsewhere;
};

TEST_F(Redirects, SameOriginIsFollowedAnotherOriginIsAnAnswerOfItsStatus) {
    redirectNext("GET", QStringLiteral("/quiet"), m_server->baseUrl() + QStringLiteral("/echo"));
    const HttpOutcome same = runTask(outcomeOf(*m_dio, request("GET", QStringLiteral("/quiet"))));
    ASSERT_TRUE(same.response.has_value());
    // realUri holds the address that answered in the end; /echo instead of /quiet shows that the
    // redirect was followed.
    EXPECT_EQ(same.response->realUri.path(), QStringLiteral("/echo"));

    // The two codes differ in what a client that follows would send: after a 302 a POST usually
    // goes on as a GET, while a 307 repeats the method and the body, here the card field.
    for (const int status : {302, 307}) {
        SCOPED_TRACE(status);
        redirectNext("POST", QStringLiteral("/quiet"),
                     m_elsewhere->baseUrl() + QStringLiteral("/echo"), status);
        RequestOptions post = request("POST", QStringLiteral("/quiet"));
        post.body = RequestBody::ofJson(QJsonObject{{QStringLiteral("card"), QStringLiteral("x")}});
        const HttpOutcome out = runTask(outcomeOf(*m_dio, post));
        ASSERT_TRUE(out.error.has_value());
        EXPECT_EQ(out.error->type(), DioExceptionType::badResponse);
        EXPECT_EQ(out.status(), status);
    }
    // An error for the caller is not enough: the other origin must not have been contacted in
    // either round.
    EXPECT_TRUE(m_elsewhere->requests().isEmpty());
}

TEST_F(Redirects, PaymentProviderAndUploadFollowNone) {
    // Points the payment calls at the local server, where the redirect rule can answer them. It
    // has to be installed before the first createPaymentMethod.
    Config::install(AppSettings::fromValues(
        {{QStringLiteral("payment/baseUrl"), m_server->baseUrl()},
         {QStringLiteral("payment/publishableKeyProd"), QStringLiteral("pk_live_x")},
         {QStringLiteral("payment/publishableKeyDev"), QStringLiteral("pk_test_x")}}));
    // Even a redirect to the same server is not followed.
    for (const QString& target : {m_elsewhere->baseUrl(), m_server->baseUrl()}) {
        redirectNext("POST", QStringLiteral("/v1/payment_methods"),
                     target + QStringLiteral("/v1/payment_methods"), 307);
        EXPECT_FALSE(runTask(StripePaymentApi::createPaymentMethod(
                                 QStringLiteral("4242424242424242"), QStringLiteral("123"),
                                 QStringLiteral("12"), QStringLiteral("30")))
                         .has_value());
    }
    redirectNext("PUT", QStringLiteral("/upload-here"),
                 m_elsewhere->baseUrl() + QStringLiteral("/x"), 307);
    // The upload reports the refused redirect as an empty string, where the payment call above
    // returns an empty optional.
    EXPECT_TRUE(runTask(image_transfer::uploadCloudflare(
                            QByteArray("picture"), QStringLiteral("a.png"),
                            QStringLiteral("https://cdn.example/a.png"),
                            m_server->baseUrl() + QStringLiteral("/upload-here")))
                    .isEmpty());
    EXPECT_TRUE(m_elsewhere->requests().isEmpty());
    // One request per target. In the second round the target is this same server, so a followed
    // redirect would have made it 3.
    EXPECT_EQ(countRequests(QStringLiteral("/v1/payment_methods")), 2);
}

class ConnectLimit : public HttpFixture {};

// Many calls to a healthy but slow service wait in the network queue far longer than the
// connect limit; none of them fails for it.
TEST_F(ConnectLimit, TimeInTheQueueIsNotConnecting) {
    // With six connections to the host and 300 ms per answer, 50 calls take nine rounds. The last
    // round is sent after about 8 x 300 = 2400 ms, far beyond the 700 ms connect limit set below.
    constexpr int kCalls = 50;
    m_server->failures().add(
        FailureRule{"GET", QStringLiteral("/echo"), kCalls, 0, 300, false, {}});
    std::vector<QCoro::Task<HttpOutcome>> tasks;
    for (int i = 0; i < kCalls; ++i) {
        RequestOptions o = request("GET", QStringLiteral("/echo"));
        o.connectTimeout = milliseconds(700);
        tasks.push_back(outcomeOf(*m_dio, o));
    }
    const std::vector<HttpOutcome> outs = waitAll(std::move(tasks), 20000);
    for (int i = 0; i < kCalls; ++i) {
        EXPECT_TRUE(outs[i].response.has_value()) << i;
    }
}

// A listening socket whose accept queue is full: the kernel drops further connection
// attempts, so a connection never gets established.
TEST_F(ConnectLimit, APeerThatNeverAcceptsFailsAtTheLimit) {
    // A raw socket, because a QTcpServer takes connections off the queue by itself and the queue
    // must stay full here.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in address{};
    // The port stays 0 from the initialisation, so the kernel picks a free one; getsockname reads
    // it back after the bind.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // On Linux a backlog of 0 still lets one connection complete, which is why fillers are needed
    // to use up the room.
    ASSERT_EQ(::listen(fd, 0), 0);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    const quint16 port = ntohs(address.sin_port);
    std::vector<std::unique_ptr<QTcpSocket>> fillers;
    for (int i = 0; i < 3; ++i) {
        fillers.push_back(std::make_unique<QTcpSocket>());
        fillers.back()->connectToHost(QHostAddress::LocalHost, port);
    }
    // Gives the fillers a turn of the event loop, so that they are ahead of the request under
    // test.
    QCoreApplication::processEvents();

    RequestOptions o = request("GET", QStringLiteral("/echo"));
    o.baseUrl = QStringLiteral("http://127.0.0.1:%1").arg(port);
    o.connectTimeout = milliseconds(400);
    QElapsedTimer clock;
    clock.start();
    const HttpOutcome out = runTask(outcomeOf(*m_dio, o));
    ::close(fd);
    ASSERT_TRUE(out.error.has_value());
    EXPECT_EQ(out.error->type(), DioExceptionType::connectionTimeout);
    // Well above the 400 ms limit to allow for a slow machine, yet far below the client's usual 20
    // s, which would apply if the request's own limit were ignored.
    EXPECT_LT(clock.elapsed(), 3000);
}

class MalformedAnswers : public HttpFixture {};

// Broken answers that carry secrets: nothing of them reaches the console, and the rest of
// an ordinary broken answer still does.
TEST_F(MalformedAnswers, NoSecretReachesTheConsole) {
    // Cut off inside the refresh token: no closing quote and no braces. The text is not valid
    // JSON, so masking cannot depend on parsing it or on finding the end of the value.
    const QByteArray tokens =
        R"({"statusCode": 200, "data": {"accessToken": "CANARY-AT-1", "refreshToken": "CANARY-RT-1)";
    // The sign-in answer, broken.
    m_server->failures().add(FailureRule{"POST", QStringLiteral("/auth/signin"), 1, 0, 0, false,
                                         tokens + " userId=CANARY-UID"});
    const auto auth = getIt().get<AuthApiClient>();
    // The password is part of the request, so this call also covers what is printed about the
    // sending side.
    EXPECT_THROW(runTask(auth->login(
                     QJsonObject{{QStringLiteral("username"), QStringLiteral("owner@plumeo.test")},
                                 {QStringLiteral("password"), QStringLiteral("CANARY-PW")}})),
                 DioException);

    // The refresh answer, broken, after a refused call.
    signIn();
    // The 401 sets off the refresh, and the next rule then breaks the refresh's own answer.
    m_server->failures().add(FailureRule{"GET", QStringLiteral("/quiet"), 1, 401, 0, false, {}});
    m_server->failures().add(
        FailureRule{"POST", QStringLiteral("/auth/refresh-token"), 1, 0, 0, false, tokens});
    runTask(outcomeOf(*m_dio, request("GET", QStringLiteral("/quiet"))));

    // Any other broken answer: masked keys only.
    m_server->failures().add(FailureRule{
        "GET", QStringLiteral("/echo"), 1, 0, 0, false,
        R"(<html>visible-part "passcode": "CANARY-PC", code=CANARY-OTP&x=1 "cvc": 987)"});
    // The body holds three shapes of secret: a quoted value, a key=value pair ended by an
    // ampersand, and a bare number after a quoted key.
    runTask(outcomeOf(*m_dio, request("GET", QStringLiteral("/echo"))));

    const QString printed = console();
    // Without this the loop below would also pass on an empty console; it proves that the broken
    // body was printed at all.
    ASSERT_TRUE(printed.contains(QStringLiteral("visible-part")));
    for (const QString& secret :
         {QStringLiteral("CANARY-AT-1"), QStringLiteral("CANARY-RT-1"),
          QStringLiteral("CANARY-UID"), QStringLiteral("CANARY-PW"), QStringLiteral("CANARY-PC"),
          QStringLiteral("CANARY-OTP"), QStringLiteral("987"), kAccessToken, kRefreshToken}) {
        EXPECT_FALSE(printed.contains(secret)) << secret.toStdString();
    }
}

}  // namespace
