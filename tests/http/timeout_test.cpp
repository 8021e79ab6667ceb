/*
 * Pins down which DioExceptionType a request ends with when the peer is slow, silent or not there,
 * and from which moment a limit is counted. Slow answers come from delay rules on the local
 * server, while the connection failures use a QTcpServer on a port picked by the system. Elapsed
 * times are compared with wide margins, so that a limit can be told from a delay without exact
 * timing.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include "http_fixture.h"
#include "http_outcome.h"
#include "support/coro_wait.h"

namespace {

using std::chrono::milliseconds;

class Timeouts : public HttpFixture {};

TEST_F(Timeouts, SharedClientUsesTheBaseTimeouts) {
    // newRequest only builds the options; nothing is sent.
    const RequestOptions o = m_dio->newRequest("GET", QStringLiteral("/x"));
    EXPECT_EQ(o.connectTimeout, milliseconds(20000));
    EXPECT_EQ(o.receiveTimeout, milliseconds(60000));
    EXPECT_FALSE(o.sendTimeout.has_value());
    EXPECT_TRUE(o.baseUrl.isEmpty());
}

TEST_F(Timeouts, SlowAnswerIsAReceiveTimeout) {
    m_server->failures().add(FailureRule{"GET", QStringLiteral("/echo"), 1, 0, 2000, false, {}});
    RequestOptions o = request("GET", QStringLiteral("/echo"));
    o.receiveTimeout = milliseconds(300);
    QElapsedTimer clock;
    clock.start();
    const HttpOutcome out = runTask(outcomeOf(*m_dio, o));
    // The answer would come after 2000 ms, so ending below 1500 ms shows that the 300 ms limit
    // ended the call.
    EXPECT_LT(clock.elapsed(), 1500);
    ASSERT_TRUE(out.error.has_value());
    EXPECT_EQ(out.error->type(), DioExceptionType::receiveTimeout);
    EXPECT_FALSE(out.error->response().has_value());
}

// Calls queued behind others (a few connections per host) are sent late: their receive
// limit counts from the sending, so none fails though the last answers come long after
// the limit counted from the call's start.
TEST_F(Timeouts, ReceiveLimitCountsFromTheSending) {
    // Six at a time, the rounds end near 300, 600 and 900 ms. Counted from the start the third
    // would break the 600 ms limit; counted from the sending each call takes about 300.
    constexpr int kCalls = 18;  // three rounds of the client's connections
    m_server->failures().add(
        FailureRule{"GET", QStringLiteral("/echo"), kCalls, 0, 300, false, {}});
    std::vector<QCoro::Task<HttpOutcome>> tasks;
    for (int i = 0; i < kCalls; ++i) {
        RequestOptions o = request("GET", QStringLiteral("/echo"));
        o.receiveTimeout = milliseconds(600);
        tasks.push_back(outcomeOf(*m_dio, o));
    }
    QElapsedTimer clock;
    clock.start();
    const std::vector<HttpOutcome> outs = waitAll(std::move(tasks), 20000);
    // Shows that the run did outlast the limit; otherwise the successes below would prove nothing.
    EXPECT_GT(clock.elapsed(), 600);
    for (int i = 0; i < kCalls; ++i) {
        EXPECT_TRUE(outs[i].response.has_value()) << i;
    }
}

// A peer that accepts the connection and never answers the secure handshake: the
// connection is never established.
TEST_F(Timeouts, SilentPeerIsAConnectTimeout) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QList<QTcpSocket*> held;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* s = silent.nextPendingConnection()) {
            held.append(s);
        }
    });
    RequestOptions o = m_dio->newRequest("GET", QStringLiteral("/x"));
    // With https the TCP connection alone is not enough: the client goes on waiting for the TLS
    // handshake, and that wait counts as connecting.
    o.baseUrl = QStringLiteral("https://127.0.0.1:%1").arg(silent.serverPort());
    o.connectTimeout = milliseconds(300);
    const HttpOutcome out = runTask(outcomeOf(*m_dio, o));
    ASSERT_TRUE(out.error.has_value());
    EXPECT_EQ(out.error->type(), DioExceptionType::connectionTimeout);
}

TEST_F(Timeouts, ClosedPortIsAConnectionError) {
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    // The port was free a moment ago and now has no listener, so the connection is refused at once
    // instead of running into a limit.
    probe.close();
    RequestOptions o = m_dio->newRequest("GET", QStringLiteral("/x?passcode=1234"));
    o.baseUrl = QStringLiteral("http://127.0.0.1:%1").arg(port);
    const HttpOutcome out = runTask(outcomeOf(*m_dio, o));
    ASSERT_TRUE(out.error.has_value());
    EXPECT_EQ(out.error->type(), DioExceptionType::connectionError);
    // The query held a passcode; the error's message must not repeat it.
    EXPECT_FALSE(out.error->message().contains(QStringLiteral("1234")));
}

}  // namespace
