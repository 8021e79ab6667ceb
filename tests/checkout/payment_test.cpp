/*
 * Checks how a payment turns tips, typed amounts and part payments into a remaining balance, with
 * no window or server behind the model. The fixture gives the model two coroutines, one for a
 * changed list of parts or tip and one for the final payment, and the tests read back what those
 * received. Some tests await the cubit's onPay directly through runTask; others go through the
 * page's own calls and poll with waitUntil, because those calls hand back nothing to await. The
 * shop's metadata is shared static state, so it is put back after each test.
 */
#include <gtest/gtest.h>

#include "constants/data_constants.h"
#include "screens/checkout/payment_page_model.h"
#include "support/coro_wait.h"
#include "support/wait_until.h"

namespace {

Money cents(qint64 c) {
    return Money::fromCents(c);
}

// A payment page over recording actions: part updates are kept, the completion answers
// what the test says.
struct PaymentFixture : ::testing::Test {
    // One entry per call, holding the full list of parts and not the change, so last() is the list
    // as it now stands.
    QList<QList<PartPayment>> updates;
    QList<Money> updateTips;
    QList<QList<PartPayment>> completions;
    // Read when the completion runs, so a test can switch it after open() and make just the final
    // payment fail.
    bool completionAnswer = true;
    std::unique_ptr<PaymentPageModel> page;

    // Amounts are in cents. A second call replaces the page but keeps the recorded lists, so
    // counts of updates and completions run on across pages.
    void open(qint64 subtotal, std::optional<qint64> tip = std::nullopt,
              QList<PartPayment> parts = {}) {
        // Both lambdas capture the fixture, which owns the page and so outlives it. They take the
        // parts by value, which gives the coroutine its own copy.
        page = std::make_unique<PaymentPageModel>(
            parts, tip ? std::optional<Money>(cents(*tip)) : std::nullopt, cents(subtotal),
            [this](QList<PartPayment> p, Money t) -> QCoro::Task<> {
                updates.append(p);
                updateTips.append(t);
                co_return;
            },
            [this](QList<PartPayment> p, Money) -> QCoro::Task<bool> {
                completions.append(p);
                co_return completionAnswer;
            });
    }
    void typeAmount(const QString& text) { page->amountController()->setText(text); }
    // The reference belongs to the current page and dangles after the next open().
    PaymentCubit& cubit() { return page->cubit(); }

    // The keypad test turns enableFourDigits off; without this reset, later tests in the same
    // process would inherit it.
    void TearDown() override { DataConstants::shopMetdata = ShopMetadataModel{}; }
};

TEST_F(PaymentFixture, TipChoicesApplyToTheSubtotal) {
    open(8000);
    EXPECT_EQ(page->tipController()->text(), QStringLiteral("$0.00"));
    EXPECT_EQ(page->totalText(), QStringLiteral("$80.00"));
    EXPECT_EQ(page->amountController()->text(), QStringLiteral("$80.00"));
    page->chooseTip(20);
    EXPECT_EQ(page->tipController()->text(), QStringLiteral("$16.00"));
    EXPECT_EQ(page->totalText(), QStringLiteral("$96.00"));
    EXPECT_EQ(page->amountController()->text(), QStringLiteral("$96.00"));
    // The tip reaches the checkout at once.
    ASSERT_FALSE(updateTips.isEmpty());
    EXPECT_EQ(updateTips.last().cents(), 1600);
    // 18 % of $19.99 is 3.5982: rounded to the cent.
    open(1999);
    page->chooseTip(18);
    EXPECT_EQ(page->tipController()->text(), QStringLiteral("$3.60"));
}

TEST_F(PaymentFixture, PartsMergeByMethodAndDigitsAndTheLastCompletes) {
    open(10000);
    struct Press {
        const char* amount;
        PaymentMethodType method;
        std::optional<QString> last4;
    };
    // The two cash presses join into the first part, 33.33 + 33.33 = 66.66, while cards stay apart
    // by digits, and a card without digits is its own part. Paid so far: 66.66 + 10 + 10 + 5 =
    // 91.66, leaving 8.34 of 100.00.
    const Press presses[] = {
        {"$33.33", PaymentMethodType::cash, std::nullopt},
        {"$10.00", PaymentMethodType::card, QStringLiteral("1111")},
        {"$10.00", PaymentMethodType::card, QStringLiteral("2222")},
        {"$5.00", PaymentMethodType::card, std::nullopt},
        {"$33.33", PaymentMethodType::cash, std::nullopt},
    };
    // runTask finishes one payment before the next starts, so the next one merges into up-to-date
    // parts.
    for (const Press& p : presses) {
        EXPECT_TRUE(runTask(cubit().onPay(p.method, p.last4, PaymentCubit::readMoney(p.amount))));
    }
    const auto& parts = cubit().state().partPayments;
    ASSERT_EQ(parts.size(), 4);
    EXPECT_EQ(parts[0].amount.cents(), 6666);
    EXPECT_EQ(parts[1].title(), QStringLiteral("External Card [1111]"));
    EXPECT_EQ(parts[2].title(), QStringLiteral("External Card [2222]"));
    EXPECT_EQ(parts[3].title(), QStringLiteral("External Card"));
    EXPECT_EQ(page->remainingText(), QStringLiteral("$8.34"));
    EXPECT_EQ(updates.size(), 5);
    EXPECT_TRUE(completions.isEmpty());

    EXPECT_TRUE(runTask(cubit().onPay(PaymentMethodType::cash, std::nullopt, cents(834))));
    ASSERT_EQ(completions.size(), 1);  // the completing list goes to the completion only
    EXPECT_EQ(updates.size(), 5);
    EXPECT_EQ(PartPayment::total(completions[0]).cents(), 10000);
}

TEST_F(PaymentFixture, AFailedCompletionKeepsThePartsAsTheyWere) {
    open(5000);
    ASSERT_TRUE(runTask(cubit().onPay(PaymentMethodType::cash, std::nullopt, cents(2000))));
    // The first $20.00 left a balance and went through the update, so the refusal meets just the
    // $30.00 that would complete the ticket.
    completionAnswer = false;
    EXPECT_FALSE(runTask(cubit().onPay(PaymentMethodType::cash, std::nullopt, cents(3000))));
    ASSERT_EQ(cubit().state().partPayments.size(), 1);
    EXPECT_EQ(cubit().state().partPayments[0].amount.cents(), 2000);
    EXPECT_FALSE(cubit().state().isLoading);
    // The field offers what is still owed, 50.00 - 20.00.
    EXPECT_EQ(page->amountController()->text(), QStringLiteral("$30.00"));
}

TEST_F(PaymentFixture, WarningAndButtonsFollowTheAmount) {
    open(9600);
    ASSERT_TRUE(runTask(cubit().onPay(PaymentMethodType::cash, std::nullopt, cents(5000))));
    struct Row {
        const char* amount;
        const char* warning;
        bool enabled;
    };
    // $96.00 less the $50.00 paid leaves $46.00, so the first row is one cent over and the second
    // exactly meets it.
    const Row rows[] = {
        {"$46.01", "Amount specified is greater than the remaining balance", false},
        {"$46.00", "", true},
        {"", "", false},  // cleared: off without a text
        {"$1.00", "", true},
    };
    for (const Row& row : rows) {
        typeAmount(QString::fromLatin1(row.amount));
        EXPECT_EQ(page->warningText(), QString::fromLatin1(row.warning)) << row.amount;
        EXPECT_EQ(page->buttonsEnabled(), row.enabled) << row.amount;
    }
    // A tip lowered below what was paid: nothing to charge, both buttons off.
    open(5000, 0, {PartPayment::create(PaymentMethodType::cash, cents(6000))});
    EXPECT_EQ(page->amountController()->text(), QStringLiteral("$0.00"));
    EXPECT_EQ(page->warningText(), PaymentPageModel::kPaidTooMuch);
    EXPECT_FALSE(page->buttonsEnabled());
}

TEST_F(PaymentFixture, ExactlyPaidCompletesWithThePartsAsTheyAre) {
    // 50.00 + 10.00 tip equals the 60.00 already paid. The balance is zero, yet the buttons stay
    // on so that the ticket can be closed, and no empty cash part is added.
    open(5000, 1000, {PartPayment::create(PaymentMethodType::cash, cents(6000))});
    EXPECT_TRUE(page->buttonsEnabled());
    page->payCash();
    ASSERT_TRUE(waitUntil([&] { return completions.size() == 1; }));
    EXPECT_EQ(completions[0].size(), 1);
}

TEST_F(PaymentFixture, KeypadFieldsDigitsAndReverse) {
    open(9600);
    // The first key after tapping the amount replaces it; later keys append cents.
    page->openField(PaymentPageModel::AmountField);
    // The text is the old amount with the digit appended; afterKey then turns it into whole
    // dollars.
    page->amountController()->setText(QStringLiteral("$96.005"));  // the keypad's "5"
    page->afterKey(QStringLiteral("5"));
    EXPECT_EQ(page->amountController()->text(), QStringLiteral("$5.00"));
    page->cancel();  // something was typed: the text at opening comes back
    EXPECT_EQ(page->amountController()->text(), QStringLiteral("$96.00"));

    // Four digits are asked when the shop's setting is absent; three pay nothing.
    typeAmount(QStringLiteral("$20.00"));
    page->payExternalCard();
    EXPECT_TRUE(page->cardSelected());
    EXPECT_EQ(page->editingField(), PaymentPageModel::DigitsField);
    page->digitsController()->setText(QStringLiteral("123"));
    page->done();
    EXPECT_TRUE(cubit().state().partPayments.isEmpty());
    EXPECT_FALSE(page->keypadOpen());
    page->payExternalCard();
    page->digitsController()->setText(QStringLiteral("4242"));
    page->done();
    ASSERT_TRUE(waitUntil([&] { return cubit().state().partPayments.size() == 1; }));
    EXPECT_EQ(cubit().state().partPayments[0].title(), QStringLiteral("External Card [4242]"));
    EXPECT_TRUE(page->digitsController()->text().isEmpty());

    // Without four digits the card pays at once.
    DataConstants::shopMetdata.enableFourDigits = false;
    typeAmount(QStringLiteral("$6.00"));
    page->payExternalCard();
    ASSERT_TRUE(waitUntil([&] { return cubit().state().partPayments.size() == 2; }));

    // Reversing removes the part and sends the shorter list.
    const QString id = cubit().state().partPayments[0].id;
    page->reverse(id);
    EXPECT_EQ(cubit().state().partPayments.size(), 1);
    EXPECT_EQ(updates.last().size(), 1);
    // Just the $6.00 card part is left: 96.00 - 6.00.
    EXPECT_EQ(page->remainingText(), QStringLiteral("$90.00"));
}

}  // namespace
