/*
 * Checks the checkout's money arithmetic, the queue its writes run through, and the way of a
 * booking from draft through payment to a closed, reopened and again closed ticket. CheckoutFlow
 * seeds one booking and its customer, and its cases build a CheckoutCubit on them through
 * loaded(). Outcomes are judged in the cubit's state, in the server's store and in the requests
 * the server recorded. The order matters: goToPaymentCompleted() creates the record, and part
 * payments and completion follow it. Failure rules have to be added before the call they are meant
 * to hit.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QCoro/QCoroTimer>
#include <memory>

#include "core/di/get_it.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "screens/checkout/checkout_cubit.h"
#include "screens/checkout/checkout_write_queue.h"
#include "screens/checkout/discount_type.h"
#include "support/backend_fixture.h"
#include "support/coro_wait.h"
#include "support/lost_answer.h"
#include "support/short_receive_timeout.h"
#include "support/wait_until.h"

namespace {

Money cents(qint64 c) {
    return Money::fromCents(c);
}

TEST(DiscountType, ArithmeticInWholeCents) {
    // Costs and results are in cents, while a price discount is in dollars: 5.5 off 2000 leaves
    // 1450.
    struct Row {
        qint64 cost;
        LineDiscount discount;
        qint64 left;
    };
    // Ten percent of 45.00 is 4.50, which leaves 40.50. A discount of 25 dollars on a line of 20
    // stops at zero.
    const Row rows[] = {
        {4500, {DiscountType::percent, 10}, 4050},
        {1999, {DiscountType::percent, 12.5}, 1749},  // 2.49875 off rounds to 2.50
        {2000, {DiscountType::percent, 100}, 0},
        {2000, {DiscountType::price, 25}, 0},  // never below zero
        {2000, {DiscountType::price, 5.5}, 1450},
        {2000, {DiscountType::percent, 0}, 2000},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(discount_type::apply(cents(row.cost), row.discount).cents(), row.left)
            << row.cost << " " << row.discount.value;
    }
}

// A checkout closed while one of its writes runs: the write's end leaves the gone queue
// alone (it crashed the application).
TEST(CheckoutWriteQueueTest, AWriteEndingAfterItsQueueWentTouchesNothing) {
    // Held by pointer so that the test can end the queue's life at a chosen moment.
    auto queue = std::make_unique<CheckoutWriteQueue>();
    // The write's answer comes 20 ms later, after its queue is gone.
    QCoro::Task<int> task = queue->run<int>([]() -> QCoro::Task<int> {
        co_await QCoro::sleepFor(std::chrono::milliseconds(20));
        co_return 7;
    });
    // The write has started and is waiting in its sleep, so the queue really goes away in the
    // middle of one.
    EXPECT_TRUE(queue->isBusy());
    queue.reset();
    // The task belongs to the test and not to the queue, so it can still be waited for. Running to
    // its end without the queue is what is being tested.
    ASSERT_TRUE(waitUntil([&] { return task.isReady(); }));
}

TEST(PartPayment, ReadAndWrittenAsPaymentLines) {
    // The second line has neither an id nor a type the checkout knows, so it shows what reading
    // fills in: cash as the method and an id of its own.
    const QList<PaymentCheckoutDTO> lines{
        {.type = "card", .amount = cents(1000), .id = QString("p1"), .cardDigit = QString("4242")},
        {.type = "voucher", .amount = cents(250), .id = std::nullopt, .cardDigit = std::nullopt}};
    const auto parts = PartPayment::convertFromPaymentCheckout(lines);
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].method, PaymentMethodType::card);
    EXPECT_EQ(parts[0].id, QStringLiteral("p1"));
    EXPECT_EQ(parts[0].title(), QStringLiteral("External Card [4242]"));
    EXPECT_EQ(parts[1].method, PaymentMethodType::cash);  // unknown types are cash
    EXPECT_FALSE(parts[1].id.isEmpty());
    const auto back = PartPayment::toPaymentCheckouts(parts);
    EXPECT_FALSE(back[0].id.has_value());  // the part's id is not carried
    EXPECT_EQ(back[0].cardDigit, QStringLiteral("4242"));
    // The voucher was read as cash, so it is written back as cash; the original type does not
    // survive the round trip.
    EXPECT_EQ(back[1].type, QStringLiteral("cash"));
    EXPECT_EQ(PartPayment::total(parts).cents(), 1250);
}

// Seeds a booking, its two services and its customer, joined by ids: both items carry the
// appointmentId "grp-co" that the cubit is built with, and the customerId "cust-co" of the
// customer added beside them. Changing one of these ids in a single place breaks the link.
class CheckoutFlow : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        // Stored before any cubit exists, so the shop is known from the first request on.
        getIt().get<SharedPrefManager>()->setString(PrefKeys::shopId,
                                                    QStringLiteral("shop-demo-1"));
        // A booking of two services for a customer with 150 points, never checked out.
        auto& appointments = m_server->store().collection(QStringLiteral("appointments"));
        // 45.00 and 5.00 give the subtotal of 50.00 that the payment cases below build their parts
        // on.
        appointments.append(item("co-1", "Gel Manicure", "svc-co-1", 45.0));
        appointments.append(item("co-2", "Nail Art", "svc-co-2", 5.0));
        m_server->store()
            .collection(QStringLiteral("customers"))
            .append(QJsonObject{{"id", "cust-co"},
                                {"firstName", "Ada"},
                                {"lastName", "Lovelace"},
                                {"phone", "5125550199"},
                                {"point", 150}});
    }

    // productCost is in dollars, as a JSON number, while the state is checked in cents: 45.0 here
    // becomes 4500 there.
    static QJsonObject item(const char* id, const char* name, const char* service, double cost) {
        return QJsonObject{
            {"id", id},
            {"appointmentId", "grp-co"},
            {"customerId", "cust-co"},
            {"providerId", "staff-1"},
            {"providerName", "Mia"},
            {"status", "CONFIRMED"},
            {"metadata",
             QJsonObject{{"productName", name}, {"productId", service}, {"productCost", cost}}}};
    }

    // Building the cubit starts its load, and this waits until a record is there and loading has
    // ended. The check is an EXPECT because gtest's ASSERT macros cannot be used in a function
    // that returns a value, so a load that fails is reported but the cubit is still handed out.
    std::unique_ptr<CheckoutCubit> loaded() {
        auto cubit = std::make_unique<CheckoutCubit>(QStringLiteral("grp-co"));
        EXPECT_TRUE(
            waitUntil([&] { return cubit->state().checkout && !cubit->state().isLoading; }));
        return cubit;
    }

    // Leaves out the reads, so a count here is a count of changes sent. The result is a copy, and
    // a list taken earlier does not grow with later requests.
    QList<LocalRequest> writes() const {
        QList<LocalRequest> out;
        for (const LocalRequest& r : m_server->requests()) {
            if (r.path.startsWith(QStringLiteral("/services/checkout/v3")) && r.method != "GET") {
                out.append(r);
            }
        }
        return out;
    }

    int customerPoints() const {
        for (const QJsonValue& v : m_server->store().collection(QStringLiteral("customers"))) {
            if (v.toObject().value("id").toString() == QStringLiteral("cust-co")) {
                return v.toObject().value("point").toInt();
            }
        }
        // A missing customer gives -1, which cannot be taken for a balance of zero.
        return -1;
    }
};

TEST_F(CheckoutFlow, LoadsTheDraftWithCustomerAndVisit) {
    const auto cubit = loaded();
    const CheckoutState& s = cubit->state();
    // The booking was never checked out, so the cubit holds a draft that the server has no record
    // of yet.
    EXPECT_EQ(s.status(), QStringLiteral("new"));
    ASSERT_EQ(s.checkout->productCheckouts->size(), 2);
    EXPECT_EQ(s.subtotal().cents(), 5000);
    ASSERT_TRUE(s.customer.has_value());
    EXPECT_EQ(s.customer->firstName, QStringLiteral("Ada"));
    ASSERT_TRUE(s.visitData.has_value());
    EXPECT_EQ(s.visitData->points, 150);
    EXPECT_FALSE(s.isCompletedPayment());
}

TEST_F(CheckoutFlow, LineEditsDiscountsAndThePointsCap) {
    const auto cubit = loaded();
    // The ids are copied out first, because the edits below change the state they are read from.
    const QString first = *cubit->state().checkout->productCheckouts->at(0).id;
    const QString second = *cubit->state().checkout->productCheckouts->at(1).id;

    // 10 percent of 45.00 leaves 40.50.
    cubit->onApplyDiscount(LineDiscount{DiscountType::percent, 10}, first);
    EXPECT_EQ(cubit->state().checkout->productCheckouts->at(0).finalPrice->cents(), 4050);
    EXPECT_EQ(cubit->state().productDiscountMap->value(first).value, 10);

    // A typed price replaces cost and final price and drops the discount, so a second
    // discount does not compound.
    cubit->onChangePrice(first, cents(4000));
    const auto line = cubit->state().checkout->productCheckouts->at(0);
    EXPECT_EQ(line.cost->cents(), 4000);
    EXPECT_EQ(line.finalPrice->cents(), 4000);
    // The dropped discount is written as zero rather than left unset, and its entry in the map
    // goes as well.
    EXPECT_EQ(line.discount->cents(), 0);
    EXPECT_FALSE(cubit->state().productDiscountMap->contains(first));

    // Points worth more than the lines are cut to them, and the cap follows the lines.
    cubit->onChangePointDiscount(100, cents(10000));
    // The lines are now 40.00 and 5.00, so 100.00 worth of points is cut to 45.00 and nothing is
    // left to pay.
    EXPECT_EQ(cubit->state().pointsDiscount.cents(), 4500);
    EXPECT_EQ(cubit->state().subtotal().cents(), 0);
    // With the first line gone only 5.00 remains, and the points follow it down.
    cubit->onRemoveService(first);
    EXPECT_EQ(cubit->state().pointsDiscount.cents(), 500);
    EXPECT_EQ(cubit->state().subtotal().cents(), 0);
    // At 200.00 the line has room for the full 100.00 first asked for. The cap therefore has to
    // work from the amount asked for and not from the last cut value, which would have left 5.00.
    cubit->onChangePrice(second, cents(20000));
    EXPECT_EQ(cubit->state().pointsDiscount.cents(), 10000);
    EXPECT_EQ(cubit->state().subtotal().cents(), 10000);

    // A new line copies the last line's staff member.
    ServiceModel service;
    service.id = QStringLiteral("svc-9");
    service.name = QStringLiteral("Pedicure");
    // The metadata has to exist before a cost can be set in it. 30.0 dollars become 3000 cents on
    // the new line.
    service.metadata = ProductMetadata{};
    service.metadata->cost = 30.0;
    cubit->onSelectService(service);
    const auto added = cubit->state().checkout->productCheckouts->last();
    EXPECT_EQ(added.staffId, QStringLiteral("staff-1"));
    EXPECT_EQ(added.cost->cents(), 3000);

    // Removing the customer drops the redemption and the record's customer.
    cubit->onRemoveCustomer();
    EXPECT_EQ(cubit->state().pointsDiscount.cents(), 0);
    EXPECT_EQ(cubit->state().convertPoints, 0);
    EXPECT_FALSE(cubit->state().checkout->customerId.has_value());
}

TEST_F(CheckoutFlow, PaymentPartsCloseAndReopen) {
    const auto cubit = loaded();
    // The first step to payment creates the record with a POST, and only then does the checkout
    // have an id.
    EXPECT_TRUE(runTask(cubit->goToPaymentCompleted()));
    EXPECT_EQ(cubit->state().status(), QStringLiteral("payment"));
    ASSERT_TRUE(cubit->state().checkout->id.has_value());
    EXPECT_EQ(writes().last().method, QByteArray("POST"));

    // Already in payment: no request.
    const auto before = writes().size();
    // Reports success although nothing is sent: the checkout is already where the caller wants it.
    EXPECT_TRUE(runTask(cubit->goToPaymentCompleted()));
    EXPECT_EQ(writes().size(), before);

    const auto cash = PartPayment::create(PaymentMethodType::cash, cents(2000));
    // 20.00 in cash does not cover the bill, so this is a part payment and the checkout stays in
    // payment.
    runTask(cubit->onUpdatePartPayment({cash}, cents(500)));
    // The part and the tip stay in the state for a return to the page and later writes.
    EXPECT_EQ(cubit->state().partPayments.size(), 1);
    EXPECT_EQ(cubit->state().checkout->tip->cents(), 500);

    // The two parts make 55.00: 50.00 for the services and 5.00 for the tip. The total sent with
    // the close has to agree.
    const auto card =
        PartPayment::create(PaymentMethodType::card, cents(3500), QStringLiteral("4242"));
    EXPECT_TRUE(runTask(cubit->onPaymentCompleted({cash, card}, cents(500))));
    EXPECT_TRUE(cubit->state().isCompletedPayment());
    ASSERT_TRUE(cubit->state().checkout->ticketNumber.has_value());
    const QJsonObject close = bodyJson(writes().last()).toObject();
    EXPECT_EQ(close.value("total").toDouble(), 55.0);
    EXPECT_EQ(close.value("paymentCheckouts").toArray().size(), 2);
    // 150 points, none redeemed, 55 dollars earned at the default rule of 1 per dollar.
    EXPECT_TRUE(waitUntil([&] { return cubit->state().visitData->points == 205; }));
    // The balance held by the server has to match the one the page shows, not just follow it in
    // the state.
    EXPECT_EQ(customerPoints(), 205);

    // A second completion is ignored; reopening keeps the payment lines.
    EXPECT_FALSE(runTask(cubit->onPaymentCompleted({cash, card}, cents(500))));
    const auto reopened = runTask(cubit->reopenCheckout());
    ASSERT_TRUE(reopened.has_value());
    EXPECT_EQ(cubit->state().status(), QStringLiteral("open"));
    EXPECT_EQ(bodyJson(writes().last()).toObject().value("paymentCheckouts").toArray().size(), 2);
    EXPECT_EQ(cubit->state().partPayments.size(), 2);

    // Closed again: the same ticket, and points are not earned twice.
    const auto ticket = cubit->state().checkout->ticketNumber;
    EXPECT_TRUE(runTask(cubit->goToPaymentCompleted()));
    EXPECT_TRUE(runTask(cubit->onPaymentCompleted({cash, card}, cents(500))));
    EXPECT_EQ(cubit->state().checkout->ticketNumber, ticket);
    EXPECT_EQ(customerPoints(), 205);
}

// "GO TO PAYMENTS" and the close whose answer is lost (a server error or a time-out after
// the write was stored, a connection dropped before or after) read the checkout back: it
// moves on once, and closes once with the parts that were taken.
TEST_F(CheckoutFlow, AStatusWriteWhoseAnswerIsLostIsReadBack) {
    using Row = LostAnswer;
    const auto& rows = kLostAnswers;
    // Turns a row of the table into a rule for one method and path. The row decides whether the
    // answer is an error, comes late or is a dropped connection, and separately whether the write
    // took effect.
    const auto fault = [this](const Row& row, const QByteArray& method, const QString& path) {
        FailureRule rule{method, path, 1, row.status, row.delayMs, false, {}};
        // A path ending in a slash has the record's id after it and can match only as a prefix;
        // the POST path is complete and is matched whole.
        rule.exactPath = !path.endsWith(QLatin1Char('/'));
        rule.dropConnection = row.drop;
        // A write that was not stored is kept from its route; otherwise it takes effect although
        // its answer is lost. This is the difference the cubit has to find out by reading back.
        rule.skipRoute = !row.stored;
        m_server->failures().add(rule);
    };
    const auto checkouts = [this] {
        return m_server->store().collection(QStringLiteral("checkouts")).size();
    };
    // A short limit keeps rows that run into a time-out quick. It is held in a local, so it stays
    // set for the whole loop.
    const ShortReceiveTimeout timeout(std::chrono::milliseconds(1000));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row checks out the booking afresh.
        m_server->store().collection(QStringLiteral("checkouts")) = QJsonArray();
        auto& appointments = m_server->store().collection(QStringLiteral("appointments"));
        // An earlier row may have changed the booking's status, so both of its items are set back
        // to what the seed gave them.
        for (qsizetype i = 0; i < appointments.size(); ++i) {
            QJsonObject apt = appointments.at(i).toObject();
            if (apt.value("appointmentId").toString() == QStringLiteral("grp-co")) {
                apt.insert("status", "CONFIRMED");
                appointments.replace(i, apt);
            }
        }
        const auto cubit = loaded();
        fault(row, "POST", QStringLiteral("/services/checkout/v3"));
        const bool moved = runTask(cubit->goToPaymentCompleted());
        // With its answer lost, the step counts as done exactly when the write was stored.
        EXPECT_EQ(moved, row.stored);
        EXPECT_EQ(checkouts(), row.stored ? 1 : 0);
        if (!moved) {
            // Told it did not move, the user taps again: started once now.
            EXPECT_TRUE(runTask(cubit->goToPaymentCompleted()));
        }
        // One record on either path: found by the read back, or created by the second tap. Two
        // would mean that the booking was started twice.
        EXPECT_EQ(checkouts(), 1);
        EXPECT_EQ(cubit->state().status(), QStringLiteral("payment"));
        ASSERT_TRUE(cubit->state().checkout->id.has_value());

        const auto cash = PartPayment::create(PaymentMethodType::cash, cents(2000));
        const auto card =
            PartPayment::create(PaymentMethodType::card, cents(3000), QStringLiteral("4242"));
        // The close is a PUT to the record itself, so the path ends in a slash and leaves room for
        // the id.
        fault(row, "PUT", QStringLiteral("/services/checkout/v3/"));
        // 20.00 and 30.00 cover the 50.00 without a tip.
        const bool closed = runTask(cubit->onPaymentCompleted({cash, card}, Money()));
        EXPECT_EQ(closed, row.stored);
        if (!closed) {
            EXPECT_FALSE(cubit->state().isCompletedPayment());
            EXPECT_TRUE(runTask(cubit->onPaymentCompleted({cash, card}, Money())));
        }
        EXPECT_TRUE(cubit->state().isCompletedPayment());
        EXPECT_TRUE(cubit->state().checkout->ticketNumber.has_value());
        // Read from the server's store and not from the cubit, because the question is what was
        // kept. Two parts of 20 and 30 show that closing again did not add them a second time.
        const QJsonObject held =
            m_server->store().collection(QStringLiteral("checkouts")).first().toObject();
        EXPECT_EQ(held.value("status").toString(), QStringLiteral("close"));
        const QJsonArray parts = held.value("paymentCheckouts").toArray();
        ASSERT_EQ(parts.size(), 2);
        EXPECT_EQ(parts[0].toObject().value("amount").toDouble(), 20.0);
        EXPECT_EQ(parts[1].toObject().value("amount").toDouble(), 30.0);
    }
}

TEST_F(CheckoutFlow, WritesRunInOrderAndNothingLandsAfterTheClose) {
    const auto cubit = loaded();
    ASSERT_TRUE(runTask(cubit->goToPaymentCompleted()));
    // 10.00 and 40.00 together pay the 50.00 due.
    const auto part = PartPayment::create(PaymentMethodType::cash, cents(1000));
    const auto rest = PartPayment::create(PaymentMethodType::cash, cents(4000));
    // The part update is slow; the completion asked for right after must wait for it.
    m_server->failures().add(
        FailureRule{"PUT", QStringLiteral("/services/checkout/v3/"), 1, 0, 400, false, {}});
    // Forgets the POST that started the payment, so the counts below cover only the writes of this
    // case.
    m_server->clearRequests();
    // Named lists live until the end of the case and so outlast the tasks, which go on after the
    // calls below have returned.
    const QList<PartPayment> first{part};
    const QList<PartPayment> both{part, rest};
    // Neither task is awaited yet, so the completion is asked for while the part update is still
    // under way.
    auto partTask = cubit->onUpdatePartPayment(first, Money());
    auto closeTask = cubit->onPaymentCompleted(both, Money());
    // A double tap on the completing button sends nothing more.
    EXPECT_FALSE(runTask(cubit->onPaymentCompleted({part, rest}, Money())));
    // An empty result would mean that the part update was dropped; it has to succeed although a
    // completion is waiting behind it.
    EXPECT_TRUE(runTask(std::move(partTask)).has_value());
    EXPECT_TRUE(runTask(std::move(closeTask)));
    const auto sent = writes();
    ASSERT_EQ(sent.size(), 2);
    // The part update still carries the payment status and the completion carries close. In the
    // opposite order the late update would put a closed checkout back into payment.
    EXPECT_EQ(bodyJson(sent[0]).toObject().value("status").toString(), QStringLiteral("payment"));
    EXPECT_EQ(bodyJson(sent[1]).toObject().value("status").toString(), QStringLiteral("close"));
    // A part update after the close is not sent.
    EXPECT_FALSE(runTask(cubit->onUpdatePartPayment({part}, Money())).has_value());
    EXPECT_EQ(writes().size(), 2);
}

TEST_F(CheckoutFlow, FailuresKeepWhatWasPaidAndTheRecord) {
    const auto cubit = loaded();
    ASSERT_TRUE(runTask(cubit->goToPaymentCompleted()));
    const auto part = PartPayment::create(PaymentMethodType::cash, cents(1000));
    m_server->failures().add(
        FailureRule{"PUT", QStringLiteral("/services/checkout/v3/"), 1, 500, 0, false, {}});
    // The empty result tells the caller of the failure, yet the part stays in the state, so money
    // already taken is not forgotten.
    EXPECT_FALSE(runTask(cubit->onUpdatePartPayment({part}, Money())).has_value());
    EXPECT_EQ(cubit->state().partPayments.size(), 1);  // the part stays
    EXPECT_TRUE(hasLog(QStringLiteral("checkout updatePartPayment failed")));

    // A refused completion leaves the checkout open.
    m_server->failures().add(FailureRule{"PUT", QStringLiteral("/services/checkout/v3/"), 1, 200, 0,
                                         false, R"({"success":false})"});
    // The server answers 200 here and refuses in the body, so the status code alone must not count
    // as success.
    EXPECT_FALSE(runTask(cubit->onPaymentCompleted({part}, Money())));
    EXPECT_FALSE(cubit->state().isCompletedPayment());
    // A refusal has to end the busy state just as a success does.
    EXPECT_FALSE(cubit->isStatusBusy());
}

TEST_F(CheckoutFlow, SideRequestFailuresAreLoggedAndReplaced) {
    // Both rules are added before loaded(), because building the cubit is what sends these
    // requests.
    m_server->failures().add(FailureRule{
        "GET", QStringLiteral("/identity/v3/identity/customers/"), 1, 500, 0, false, {}});
    m_server->failures().add(FailureRule{
        "GET", QStringLiteral("/scheduling/v3/scheduling/providers"), 1, 500, 0, false, {}});
    const auto cubit = loaded();
    // The customer stays unset and the staff list empty, but the checkout itself loads: side
    // requests must not hold it back.
    EXPECT_FALSE(cubit->state().customer.has_value());
    EXPECT_TRUE(cubit->staffs().isEmpty());
    EXPECT_TRUE(cubit->state().visitData.has_value());
    EXPECT_TRUE(hasLog(QStringLiteral("checkout findCustomerById failed")));
    EXPECT_TRUE(hasLog(QStringLiteral("checkout getStaffs failed")));

    // A record that cannot be read leaves the initial state.
    m_server->failures().add(
        FailureRule{"GET", QStringLiteral("/services/checkout/v3/"), 1, 500, 0, false, {}});
    // Built directly, since loaded() would wait for a checkout that does not come.
    CheckoutCubit failed(QStringLiteral("grp-co"));
    // The log is what to wait for, because the checkout is unset both before and after the failed
    // load.
    ASSERT_TRUE(waitUntil([&] { return hasLog(QStringLiteral("checkout load failed")); }));
    EXPECT_FALSE(failed.state().checkout.has_value());
    EXPECT_FALSE(failed.state().isLoading);
}

}  // namespace
