/*
 * Tests PaymentMethodCubit against the fixture's test server: the form check, saving a card,
 * buying credits and what happens when a request fails. A typed card goes to the provider's
 * endpoint first and is saved before the charge is posted; a saved card is charged directly.
 * Failure rules are queued before the call they should hit. Results are read from the cubit's
 * state, the requests the server recorded, the logs and the messages shown, with a wait for the
 * balance because it can change after onPay() has ended.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include "core/di/get_it.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "screens/billing/credit_package.h"
#include "screens/billing/payment_method_cubit.h"
#include "support/backend_fixture.h"
#include "support/booking_fixture.h"
#include "support/coro_wait.h"
#include "support/lost_answer.h"
#include "support/short_receive_timeout.h"
#include "support/wait_until.h"
#include "utils/dialog_utils.h"

namespace {

// The same number twice: grouped as the form shows it, and as plain digits for searching requests
// and logs.
const QString kCard = QStringLiteral("4242 4242 4242 4242");
const QString kCardDigits = QStringLiteral("4242424242424242");

class Billing : public BackendFixture {
protected:
    // The shop id is stored before the cubit is built, because the cubit starts loading on its own
    // and works with the stored shop. It returns when loading has ended, or with a recorded
    // failure if that takes too long. An empty id means no shop.
    std::unique_ptr<PaymentMethodCubit> open(
        const QString& shopId = QStringLiteral("shop-demo-1")) {
        getIt().get<SharedPrefManager>()->setString(PrefKeys::shopId, shopId);
        auto cubit = std::make_unique<PaymentMethodCubit>();
        EXPECT_TRUE(waitUntil([&] { return !cubit->state().isLoading; }));
        return cubit;
    }
    static void type(PaymentMethodCubit& c, const QString& name, const QString& number,
                     const QString& expiry, const QString& cvc) {
        c.nameController()->setText(name);
        c.numberController()->setText(number);
        c.expiryController()->setText(expiry);
        c.cvcController()->setText(cvc);
    }
    // Counts by the start of the path and whatever the method, so "/credit/api/v3/charge" would
    // also count "/credit/api/v3/charge/payment-method".
    int requestsTo(const QString& prefix) const {
        int n = 0;
        for (const LocalRequest& r : m_server->requests()) {
            n += r.path.startsWith(prefix) ? 1 : 0;
        }
        return n;
    }
};

TEST_F(Billing, FormCheckEnablesTheButtonOnlyForACompleteCard) {
    const auto cubit = open();
    struct Row {
        const char* name;
        const char* number;
        const char* expiry;
        const char* cvc;
        bool active;
    };
    // Each false row spoils one field of the valid one: a digit missing from the number, an empty
    // name, the expiry 08/2, a code of two digits. All rows use one cubit, so the button also has
    // to turn on and off again.
    const Row rows[] = {
        {"ADA", "4242 4242 4242 424", "08/34", "123", false},  // 15 digits
        {"ADA", "4242 4242 4242 4242", "08/34", "123", true},
        {"", "4242 4242 4242 4242", "08/34", "123", false},
        {"ADA", "4242 4242 4242 4242", "08/2", "123", false},
        {"ADA", "4242 4242 4242 4242", "08/34", "12", false},
    };
    for (const Row& row : rows) {
        type(*cubit, row.name, row.number, row.expiry, row.cvc);
        EXPECT_EQ(cubit->activeBtn(), row.active) << row.number << " " << row.expiry;
    }
}

TEST_F(Billing, ASavedCardBuysAPackageAndTheCardNumberGoesOnlyToTheProvider) {
    const auto cubit = open();
    const int before = cubit->state().credits;
    type(*cubit, QStringLiteral("ADA LOVELACE"), kCard, QStringLiteral("08/34"),
         QStringLiteral("123"));
    // Bought without a saved card: the typed card is tokenised and saved on the way.
    runTask(cubit->onPay(5500, true));
    EXPECT_FALSE(cubit->sending());
    // The price 5500 belongs to the package at index 1, which holds 2000 credits. The balance
    // therefore grows by 2000 and not by the amount paid.
    ASSERT_TRUE(waitUntil([&] { return cubit->state().credits == before + 2000; }));
    ASSERT_TRUE(cubit->state().payment.has_value());
    EXPECT_EQ(cubit->state().payment->latestChargeAmount, 5500);
    EXPECT_EQ(cubit->preselectedPackage(), 1);
    EXPECT_TRUE(cubit->autoRecharge());

    // The typed number, expiry and code are gone; the name stays.
    EXPECT_TRUE(cubit->numberController()->text().isEmpty());
    EXPECT_TRUE(cubit->expiryController()->text().isEmpty());
    EXPECT_TRUE(cubit->cvcController()->text().isEmpty());
    EXPECT_EQ(cubit->nameController()->text(), QStringLiteral("ADA LOVELACE"));

    // Without this flag the checks on the provider's request would pass silently if no such
    // request was made.
    bool sawProvider = false;
    for (const LocalRequest& r : m_server->requests()) {
        const bool provider = r.path == QStringLiteral("/v1/payment_methods");
        const QString body = QString::fromUtf8(r.body);
        if (provider) {
            sawProvider = true;
            // The brackets may arrive percent-encoded or plain, and both are accepted. The expiry
            // 08/34 is sent as month 08 and year 2034.
            EXPECT_TRUE(body.contains(QStringLiteral("card%5Bexp_month%5D=08")) ||
                        body.contains(QStringLiteral("card[exp_month]=08")))
                << body.toStdString();
            EXPECT_TRUE(body.contains(QStringLiteral("2034"))) << body.toStdString();
        } else {
            EXPECT_FALSE(body.contains(kCardDigits)) << r.path.toStdString();
        }
        // Compared as a full path, since the payment-method path starts the same way but is a
        // different request.
        if (r.path == QStringLiteral("/credit/api/v3/charge")) {
            EXPECT_EQ(bodyJson(r).toObject().value("amount").toDouble(), 5500.0);
        }
    }
    EXPECT_TRUE(sawProvider);
    for (const LogEntry& e : m_sink->logs) {
        EXPECT_FALSE(e.message.contains(kCardDigits));
    }
    EXPECT_TRUE(hasLog(QStringLiteral("billing charge success")));
}

// Three steps that build on each other: no shop, a refused card, a refused charge. The last one
// pays with the form that the refused card left filled in.
TEST_F(Billing, FailuresAndAnEmptyShop) {
    // No shop: no balance is asked for; the saved card is still read.
    const auto noShop = open(QString());
    // The counts must be taken before the next open(), which loads a shop and asks for its
    // balance.
    EXPECT_EQ(requestsTo(QStringLiteral("/v3/tenant/shops/")), 0);
    EXPECT_GE(requestsTo(QStringLiteral("/credit/api/v3/charge/payment-method")), 1);
    EXPECT_EQ(noShop->state().credits, 0);

    // A card the provider refuses keeps the form as typed.
    const auto cubit = open();
    type(*cubit, QStringLiteral("ADA"), kCard, QStringLiteral("08/34"), QStringLiteral("123"));
    m_server->failures().add(
        FailureRule{"POST", QStringLiteral("/v1/payment_methods"), 1, 402, 0, false, {}});
    runTask(cubit->onSave(false));
    EXPECT_FALSE(cubit->sending());
    EXPECT_EQ(cubit->numberController()->text(), kCard);
    EXPECT_FALSE(cubit->hasCard());

    // A refused charge shows no receipt and keeps the balance.
    // (The prefix also takes the card's save on the way, which the purchase tolerates.)
    FailureRule refused{"POST", QStringLiteral("/credit/api/v3/charge"), 2, 500, 0, false, {}};
    // Keeps the server's own handler from running, so no charge is stored behind the 500.
    refused.skipRoute = true;
    m_server->failures().add(refused);
    const int credits = cubit->state().credits;
    runTask(cubit->onPay(1500, false));
    EXPECT_TRUE(hasLog(QStringLiteral("billing charge failed")));
    EXPECT_EQ(cubit->state().credits, credits);
    EXPECT_FALSE(cubit->sending());
}

// A purchase whose answer is lost (a server error or a time-out after the charge was
// stored, a connection dropped before or after) is read back: one charge, one message.
TEST_F(Billing, APurchaseWhoseAnswerIsLostIsChargedOnce) {
    using Row = LostAnswer;
    const auto& rows = kLostAnswers;
    // Records the failure messages so that they can be counted. It is a local, so it must be unset
    // before the test returns.
    ToastRecordingHost host([]() -> QWindow* { return nullptr; });
    DialogUtils::setHost(&host);
    // Lowers the receive limit to one second, so a delayed answer times out soon.
    const ShortReceiveTimeout timeout(std::chrono::milliseconds(1000));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host.failed.clear();
        // Replaces the whole collection, so each row starts with exactly one saved card and
        // onPay() needs no typed one. This has to come before open(), which reads the card.
        m_server->store().collection(QStringLiteral("paymentMethods")) =
            QJsonArray{QJsonObject{{"paymentMethodId", "pm_saved"},
                                   {"shopId", "shop-demo-1"},
                                   {"brand", "visa"},
                                   {"last4", "4242"}}};
        const auto cubit = open();
        // Records the failure and goes on, because an ASSERT would leave the test with the host
        // still pointing at a local.
        if (!cubit->hasCard()) {
            ADD_FAILURE() << "the saved card was not read";
            continue;
        }
        const int before = cubit->state().credits;
        FailureRule rule{
            "POST", QStringLiteral("/credit/api/v3/charge"), 1, row.status, row.delayMs, false, {}};
        // The exact path keeps the rule off the longer payment-method path, and its count of 1
        // lets a second purchase through.
        rule.exactPath = true;
        rule.dropConnection = row.drop;
        // For a stored row the handler runs and only its answer is lost. Otherwise the handler is
        // skipped and no charge exists.
        rule.skipRoute = !row.stored;
        m_server->failures().add(rule);
        // Logs add up over the rows, so only the growth from here on counts.
        const int logsBefore = logCount(QStringLiteral("billing charge success"));
        runTask(cubit->onPay(1500, false));
        EXPECT_FALSE(cubit->sending());
        const int charged = row.stored ? 1 : 0;
        EXPECT_EQ(logCount(QStringLiteral("billing charge success")) - logsBefore, charged);
        // A charge found by reading back counts as a success without any message; one that is not
        // found shows kFailed once.
        EXPECT_EQ(host.failed,
                  row.stored ? QStringList() : QStringList{PaymentMethodCubit::kFailed});
        if (!row.stored) {
            // Told it did not go through, the user pays again: charged once now.
            runTask(cubit->onPay(1500, false));
            EXPECT_EQ(logCount(QStringLiteral("billing charge success")) - logsBefore, 1);
        }
        // Both kinds of row end 500 higher, one through the first onPay() and the other through
        // the second. A double charge would give 1000, and checking the server's value as well
        // finds it even if the cubit's balance is out of date.
        EXPECT_TRUE(waitUntil([&] { return cubit->state().credits == before + 500; }));
        EXPECT_EQ(m_server->store().shop().value("credit").toInt(), before + 500);
    }
    DialogUtils::setHost(nullptr);
}

TEST(CreditPackage, PreselectionAndLabels) {
    // The key is the package's index: 12500 gives 2. The price 999, below the first package's
    // 1500, gives 0.
    EXPECT_EQ(CreditPackage::keyForPrice(12500), 2);
    EXPECT_EQ(CreditPackage::keyForPrice(999), 0);
    // Prices are kept in cents and shown in dollars with two decimals; credits are grouped by
    // thousands.
    EXPECT_EQ(CreditPackage::all()[0].label(), QStringLiteral("500 = $15.00"));
    EXPECT_EQ(CreditPackage::all()[3].label(), QStringLiteral("10,000 = $200.00"));
}

}  // namespace
