#include <gtest/gtest.h>

#include <QJsonObject>

#include "http_fixture.h"
#include "http_outcome.h"
#include "screens/services/dio/console_log_format.h"
#include "screens/services/dio/console_log_interceptor.h"
#include "support/coro_wait.h"

namespace {

const QString kYellow = QStringLiteral("\x1B[33m");
const QString kRed = QStringLiteral("\x1B[31m");
const QString kReset = QStringLiteral("\x1B[0m");

TEST(ConsoleLogFormat, DurationsAndIndentation) {
    EXPECT_EQ(console_log::durationText(std::chrono::milliseconds(20000)),
              QStringLiteral("0:00:20.000000"));
    EXPECT_EQ(console_log::durationText(std::chrono::milliseconds(3723004)),
              QStringLiteral("1:02:03.004000"));
    EXPECT_EQ(console_log::durationText(std::nullopt), QStringLiteral("null"));
    EXPECT_EQ(console_log::prettyJson(
                  QJsonObject{{QStringLiteral("a"), 1}, {QStringLiteral("b"), QJsonArray{true}}}),
              QStringLiteral("{\n  \"a\": 1,\n  \"b\": [\n    true\n  ]\n}"));
}

TEST(ConsoleLogFormat, MasksCredentialsAtAnyDepth) {
    const QJsonObject body{
        {QStringLiteral("name"), QStringLiteral("Ann")},
        {QStringLiteral("newPassword"), QStringLiteral("pw")},
        {QStringLiteral("staff"),
         QJsonArray{QJsonObject{{QStringLiteral("passcode"), QStringLiteral("1234")},
                                {QStringLiteral("routingNo"), QStringLiteral("99")},
                                {QStringLiteral("nick"), QStringLiteral("A")}}}}};
    const QJsonObject masked = console_log::maskJson(body).toObject();
    EXPECT_EQ(masked.value(QStringLiteral("name")).toString(), QStringLiteral("Ann"));
    EXPECT_EQ(masked.value(QStringLiteral("newPassword")).toString(), console_log::kMask);
    const QJsonObject staff = masked.value(QStringLiteral("staff")).toArray().first().toObject();
    EXPECT_EQ(staff.value(QStringLiteral("passcode")).toString(), console_log::kMask);
    EXPECT_EQ(staff.value(QStringLiteral("routingNo")).toString(), console_log::kMask);
    EXPECT_EQ(staff.value(QStringLiteral("nick")).toString(), QStringLiteral("A"));
    EXPECT_EQ(console_log::maskedUrl(
                  QUrl(QStringLiteral("http://h/p?passcode=12&permission=X&email=a%40b.c"))),
              QStringLiteral("http://h/p?passcode=***&permission=X&email=***"));
}

TEST(ConsoleLogFormat, GetWithoutBodyPrintsNullWithoutJsonPrefix) {
    RequestOptions o;
    o.baseUrl = QStringLiteral("http://h");
    o.path = QStringLiteral("/p");
    const QStringList lines = ConsoleLogInterceptor::requestLines(o);
    EXPECT_EQ(lines.first(), kYellow + QStringLiteral("[Request] ->") + kReset);
    EXPECT_TRUE(lines.contains(kYellow + QStringLiteral("Uri: http://h/p") + kReset));
    EXPECT_TRUE(
        lines.contains(kYellow + QStringLiteral("Connection Timeout: 0:00:20.000000") + kReset));
    EXPECT_TRUE(lines.contains(kYellow + QStringLiteral("Send Timeout: null") + kReset));
    EXPECT_TRUE(lines.contains(kYellow + QStringLiteral("Headers:") + kReset));
    EXPECT_EQ(lines.last(), kYellow + QStringLiteral("Request Body:\nnull") + kReset);
}

class ConsoleLog : public HttpFixture {};

TEST_F(ConsoleLog, NotFoundPrintsTheErrorBlockWithTheAnswerInRed) {
    const HttpOutcome out = runTask(outcomeOf(*m_dio, request("GET", QStringLiteral("/nothing"))));
    ASSERT_TRUE(out.error.has_value());
    const QStringList lines = ConsoleLogInterceptor::errorLines(*out.error);
    EXPECT_EQ(lines[0], kRed + QStringLiteral("[Error] ->") + kReset);
    EXPECT_TRUE(lines[1].startsWith(kRed + QStringLiteral("DioException [badResponse]: ")));
    EXPECT_EQ(lines[2], kRed + QStringLiteral("Uri: ") + m_server->baseUrl() +
                            QStringLiteral("/nothing") + kReset);
    EXPECT_EQ(lines[3], kRed + QStringLiteral("Request Method: GET") + kReset);
    EXPECT_EQ(lines[4], kRed + QStringLiteral("Status Code: 404") + kReset);
    EXPECT_TRUE(lines[5].startsWith(kRed + QStringLiteral("Response Body:\n{\n  \"")));
    EXPECT_TRUE(console().contains(lines[4]));
}

// A whole session with a refresh, secrets in headers, body and query: none of them is
// printed, by the console log or by the structured log's console echo.
TEST_F(ConsoleLog, NothingSecretIsPrinted) {
    signIn();
    m_server->failures().add(FailureRule{"POST", QStringLiteral("/quiet"), 1, 401, 0, false, {}});
    RequestOptions post = request("POST", QStringLiteral("/quiet"));
    post.body = RequestBody::ofJson(
        QJsonObject{{QStringLiteral("name"), QStringLiteral("Visible Name")},
                    {QStringLiteral("password"), QStringLiteral("pw-SECRET-5555")},
                    {QStringLiteral("phone"), QStringLiteral("5557654321")},
                    {QStringLiteral("passcode"), QStringLiteral("8642")}});
    ASSERT_TRUE(runTask(outcomeOf(*m_dio, post)).response.has_value());
    RequestOptions get = request("GET", QStringLiteral("/quiet"));
    get.queryParameters = {{QStringLiteral("passcode"), QStringLiteral("97531")},
                           {QStringLiteral("email"), QStringLiteral("ann@shop.example.com")},
                           {QStringLiteral("permission"), QStringLiteral("CHECKOUT")}};
    ASSERT_TRUE(runTask(outcomeOf(*m_dio, get)).response.has_value());

    const QString printed = console();
    EXPECT_TRUE(printed.contains(QStringLiteral("Visible Name")));
    EXPECT_TRUE(printed.contains(QStringLiteral("CHECKOUT")));
    EXPECT_TRUE(printed.contains(QStringLiteral("\tAuthorization: ***")));
    EXPECT_TRUE(printed.contains(QStringLiteral("\tx-api-key: ***")));
    for (const QString& secret :
         {kAccessToken, kRefreshToken, kApiKey, QStringLiteral("access-1"),
          QStringLiteral("pw-SECRET-5555"), QStringLiteral("5557654321"), QStringLiteral("8642"),
          QStringLiteral("97531"), QStringLiteral("ann@shop.example.com"),
          QStringLiteral("ann%40shop.example.com")}) {
        EXPECT_FALSE(printed.contains(secret)) << secret.toStdString();
    }
}

}  // namespace
