/*
 * Checks that a write whose connection drops reaches the server once and is reported as a failure
 * of unknown outcome, while a read may be repeated. The server records what arrives, so
 * countRequests reveals a repeat that the caller would not notice. The last test covers the
 * classification of errors alone, as a table with no server behind it.
 */
#include <gtest/gtest.h>

#include <QJsonObject>

#include "core/network/write_outcome.h"
#include "http_fixture.h"
#include "http_outcome.h"
#include "support/coro_wait.h"

namespace {

class WriteOnce : public HttpFixture {
protected:
    void SetUp() override {
        HttpFixture::SetUp();
        signIn();
    }
    // The next request of that verb to the path closes its connection with no answer,
    // after the route ran (or before, when `beforeRoute`).
    void dropNext(const QByteArray& method, const QString& path, bool beforeRoute) {
        FailureRule rule;
        rule.method = method;
        rule.pathPrefix = path;
        rule.dropConnection = true;
        // Decides whether the write took effect before the connection closed. The client sees the
        // same closed connection either way, which is why both cases have to count as unknown.
        rule.skipRoute = beforeRoute;
        m_server->failures().add(rule);
    }
};

// Qt sends a request again by itself when its connection closes before the answer; a
// write must reach the server once and come back as a failure of unknown outcome.
TEST_F(WriteOnce, ADroppedWriteIsNotSentAgainAndItsOutcomeIsUnknown) {
    for (const QByteArray method : {"POST", "PUT", "PATCH", "DELETE"}) {
        for (const bool beforeRoute : {false, true}) {
            SCOPED_TRACE(method.toStdString() + (beforeRoute ? " before" : " after"));
            // The requests of the round before must go, or the count of 1 below would grow over
            // the eight rounds of four verbs and two drop points.
            m_server->clearRequests();
            dropNext(method, QStringLiteral("/echo"), beforeRoute);
            RequestOptions write = request(method, QStringLiteral("/echo"));
            write.body = RequestBody::ofJson(QJsonObject{{QStringLiteral("n"), 1}});
            const HttpOutcome out = runTask(outcomeOf(*m_dio, write));
            ASSERT_TRUE(out.error.has_value());
            EXPECT_EQ(out.error->type(), DioExceptionType::connectionError);
            EXPECT_TRUE(write_outcome::isUnknown(*out.error));
            EXPECT_EQ(countRequests(QStringLiteral("/echo")), 1);
        }
    }
}

TEST_F(WriteOnce, AWriteThatGoesThroughCarriesItsBodyAndAReadIsStillRetried) {
    RequestOptions write = request("POST", QStringLiteral("/echo"));
    write.body = RequestBody::ofJson(QJsonObject{{QStringLiteral("n"), 7}});
    const HttpOutcome sent = runTask(outcomeOf(*m_dio, write));
    ASSERT_TRUE(sent.response.has_value());
    const QList<LocalRequest> seen = requestsTo(QStringLiteral("/echo"));
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen.first().body, QByteArray(R"({"n":7})"));

    m_server->clearRequests();
    // The rule serves one request, so the repeated GET is answered normally: one dropped and one
    // answered make the 2 counted below.
    dropNext("GET", QStringLiteral("/echo"), true);
    const HttpOutcome read = runTask(outcomeOf(*m_dio, request("GET", QStringLiteral("/echo"))));
    EXPECT_TRUE(read.response.has_value());
    EXPECT_EQ(countRequests(QStringLiteral("/echo")), 2);
}

TEST(WriteOutcome, UnknownForTimeoutsDropsAndServerErrorsOnly) {
    struct Row {
        DioExceptionType type;
        int status;
        bool unknown;
    };
    // A 409 or 401 says that the server turned the write down, so its outcome is known. A 500 or
    // 503 can come after part of the work was done, and after a timeout or a lost connection there
    // is no answer to go by.
    const Row rows[] = {
        {DioExceptionType::receiveTimeout, 0, true},
        {DioExceptionType::connectionTimeout, 0, true},
        {DioExceptionType::connectionError, 0, true},
        {DioExceptionType::badResponse, 500, true},
        {DioExceptionType::badResponse, 503, true},
        {DioExceptionType::badResponse, 409, false},
        {DioExceptionType::badResponse, 401, false},
        {DioExceptionType::cancel, 0, false},
        {DioExceptionType::badCertificate, 0, false},
    };
    for (const Row& row : rows) {
        std::optional<DioResponse> response;
        // Status 0 marks a row without an answer: the exception then gets an empty optional, not a
        // response whose status is 0.
        if (row.status != 0) {
            response = DioResponse{};
            response->statusCode = row.status;
        }
        const DioException e(row.type, RequestOptions{}, QStringLiteral("x"), response);
        EXPECT_EQ(write_outcome::isUnknown(e), row.unknown)
            << dioExceptionTypeName(row.type).toStdString() << ' ' << row.status;
    }
}

}  // namespace
