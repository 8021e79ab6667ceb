#include <gtest/gtest.h>

#include <QDate>
#include <QMutex>

#include "clients_fixture.h"
#include "constants/app_settings.h"
#include "constants/config.h"
#include "core/api/credit/credit_api_client.h"
#include "core/platform/stripe_payment_api.h"
#include "core/storage/preference_keys.h"

namespace {

const QString kCard = QStringLiteral("4242424242424242");
const QString kCvc = QStringLiteral("737");

// Every console line of the run, to look for card data in it.
QStringList& consoleLines() {
    static QStringList lines;
    return lines;
}

// Qt takes a plain function pointer here, so the handler cannot capture anything and reaches its
// list through a static function.
void capture(QtMsgType, const QMessageLogContext&, const QString& line) {
    consoleLines().append(line);
}

class CardTokenisation : public ClientsFixture {
protected:
    // The list outlives a single test, so it is cleared before the handler goes in; otherwise
    // lines from an earlier test would be searched too.
    void SetUp() override {
        ClientsFixture::SetUp();
        consoleLines().clear();
        qInstallMessageHandler(capture);
    }

    // Counted from today, so the card does not expire as the calendar moves on.
    QString year() const { return QString::number(QDate::currentDate().year() + 2); }

    std::optional<PaymentMethodDTO> tokenise(const QString& number) {
        return runTask(
            StripePaymentApi::createPaymentMethod(number, kCvc, QStringLiteral("09"), year()));
    }

    // Gives the first request to the provider, even if more followed. Throwing when there is none
    // fails the test at once, instead of comparing against an empty record.
    const LocalRequest& providerRequest() const {
        for (const LocalRequest& r : m_server->requests()) {
            if (r.path == QStringLiteral("/v1/payment_methods")) {
                return r;
            }
        }
        throw std::runtime_error("the provider was not asked");
    }
};

TEST_F(CardTokenisation, ValidCardGivesTokenLastFourAndExpiry) {
    const auto card = tokenise(kCard);
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->paymentMethodId.value_or(QString()).startsWith(QStringLiteral("pm-")));
    EXPECT_EQ(card->last4, QStringLiteral("4242"));
    // The month goes out as the text "09" and comes back as the number 9.
    EXPECT_EQ(card->expMonth, 9);
    EXPECT_EQ(card->expYear, year().toInt());
    // The result must not carry the full number, and the brand stays unset.
    EXPECT_FALSE(card->cardNumber.has_value());
    EXPECT_FALSE(card->brand.has_value());

    const LocalRequest& r = providerRequest();
    EXPECT_EQ(r.method, QByteArray("POST"));
    EXPECT_EQ(r.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    // Compared as one text, so field order counts too. Brackets are percent-encoded: card[number]
    // is sent as card%5Bnumber%5D.
    EXPECT_EQ(r.body, "type=card&card%5Bnumber%5D=" + kCard.toUtf8() +
                          "&card%5Bexp_month%5D=09&card%5Bexp_year%5D=" + year().toUtf8() +
                          "&card%5Bcvc%5D=737");
    // HTTP Basic with the live key (no "env") and an empty password; no session headers.
    EXPECT_EQ(r.header("Authorization"), "Basic " + QByteArray("pk_live_stand_in:").toBase64());
    EXPECT_TRUE(r.header("x-api-key").isEmpty());
    EXPECT_EQ(logCount(QStringLiteral("stripe createPaymentMethod failed")), 0);
}

// The key is looked up at each call, so a changed preference applies at once. An unset environment
// and "prod" both give the live key, and "dev" gives the test key.
TEST_F(CardTokenisation, KeyFollowsTheEnvironment) {
    EXPECT_EQ(StripePaymentApi::publicKey(), QStringLiteral("pk_live_stand_in"));
    prefs()->setString(PrefKeys::env, QStringLiteral("prod"));
    EXPECT_EQ(StripePaymentApi::publicKey(), QStringLiteral("pk_live_stand_in"));
    prefs()->setString(PrefKeys::env, QStringLiteral("dev"));
    EXPECT_EQ(StripePaymentApi::publicKey(), QStringLiteral("pk_test_stand_in"));
    ASSERT_TRUE(tokenise(kCard));
    EXPECT_EQ(providerRequest().header("Authorization"),
              "Basic " + QByteArray("pk_test_stand_in:").toBase64());
}

TEST_F(CardTokenisation, FailuresGiveNoneAndOneLogLine) {
    struct Row {
        const char* name;
        QString number;
        int status;
        QByteArray body;
    };
    const QList<Row> rows{
        {"declined (402)", QStringLiteral("4000000000000002"), 0, {}},
        {"wrong number (402)", QStringLiteral("4242424242424241"), 0, {}},
        {"answer without card", kCard, 200, R"({"id":"pm_1"})"},
        {"month as a text", kCard, 200,
         R"({"id":"pm_1","card":{"exp_month":"9","exp_year":2030,"last4":"4242"}})"},
        {"not JSON", kCard, 200, "<html>"},
    };
    int expectedLogs = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (!row.body.isNull()) {
            m_server->failures().add(FailureRule{"POST", QStringLiteral("/v1/payment_methods"), 1,
                                                 row.status, 0, false, row.body});
        }
        EXPECT_FALSE(tokenise(row.number).has_value());
        // The sink keeps its entries between rows, so the expected total rises by exactly one each
        // time: 1 after the first row, 5 after the last.
        EXPECT_EQ(logCount(QStringLiteral("stripe createPaymentMethod failed")), ++expectedLogs);
    }
    // Comes last because it replaces the settings that the rows above need to reach the server.
    Config::install(AppSettings{});  // no provider address at all
    EXPECT_FALSE(tokenise(kCard).has_value());
}

// The typed card number and code reach the payment provider and nothing else: not our own
// services, not the console, not the logs.
TEST_F(CardTokenisation, CardDataGoesOnlyToTheProvider) {
    prefs()->setString(PrefKeys::accessToken, QStringLiteral("session-token"));
    const auto card = tokenise(kCard);
    ASSERT_TRUE(card);
    const CreditApiClient credit = client<CreditApiClient>(&Config::apiPlatformPlumeoAIURL);
    ASSERT_EQ(runTask(credit.savePaymentMethod(*card)).success, true);
    const auto saved = runTask(credit.getPaymentMethod());
    ASSERT_TRUE(saved.data && saved.data->paymentMethods);
    EXPECT_EQ(saved.data->paymentMethods->value(0).last4, QStringLiteral("4242"));
    // Charges by the token alone, so this request has no need of the card number.
    ASSERT_EQ(runTask(credit.charge(PaymentDTO{*card->paymentMethodId, 1000, true})).success, true);
    // A failed tokenisation logs no card data either.
    EXPECT_FALSE(tokenise(QStringLiteral("4000000000000002")));

    int providerRequests = 0;
    for (const LocalRequest& r : m_server->requests()) {
        const bool toProvider = r.path == QStringLiteral("/v1/payment_methods");
        providerRequests += toProvider ? 1 : 0;
        // Requests to the provider are left out, as their bodies have to hold the number.
        if (!toProvider) {
            SCOPED_TRACE(r.path.toStdString());
            EXPECT_FALSE(r.body.contains(kCard.toUtf8()));
            EXPECT_FALSE(r.body.contains("4000000000000002"));
            EXPECT_FALSE(r.query.toString().contains(kCard));
        }
    }
    // One request for the accepted card and one for the declined card.
    EXPECT_EQ(providerRequests, 2);
    for (const QString& line : consoleLines()) {
        EXPECT_FALSE(line.contains(kCard)) << line.toStdString();
        // Searches for the field name, since three digits such as 737 could turn up in a line by
        // chance.
        EXPECT_FALSE(line.contains(QStringLiteral("card[cvc]"))) << line.toStdString();
    }
    for (const LogEntry& e : m_sink->logs) {
        EXPECT_FALSE(e.message.contains(kCard));
        // Attributes are searched as well as messages, because a failure could attach the request
        // to its log entry.
        for (const LogAttr& attr : e.attributes) {
            EXPECT_FALSE(attr.value.toString().contains(QStringLiteral("4000000000000002")));
            EXPECT_FALSE(attr.value.toString().contains(kCard));
        }
    }
}

}  // namespace
