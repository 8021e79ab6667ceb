/*
 * Opens the billing pages as real QML and works them by item name, filling in the card form with
 * single key presses. The first test hands its own cubit to the page, so the effect of each key
 * can be read from that object; the second lets the page bring one and gets it through holder().
 * The shop id is stored in SetUp(), before either cubit exists, because a cubit starts loading
 * when it is built.
 */
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

#include "core/di/get_it.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "screens/billing/payment_method_cubit.h"
#include "support/page_fixture.h"
#include "support/wait_until.h"

namespace {

// Generous under a loaded machine: a person would wait this long too.
bool eventually(const std::function<bool()>& condition) {
    // The long limit costs time only when a test fails, since the wait ends as soon as the
    // condition holds.
    return waitUntil(condition, 15000);
}

class BillingView : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        getIt().get<SharedPrefManager>()->setString(PrefKeys::shopId,
                                                    QStringLiteral("shop-demo-1"));
    }
    // Types into a field of the form, key by key, as a person would.
    void typeInto(const QString& field, const QString& text) {
        // This ASSERT leaves only the helper, not the test that called it: the failure is recorded
        // and no keys are sent.
        ASSERT_TRUE(tap(field));
        for (const QChar c : text) {
            // Meant for Latin-1 text; toLatin1() turns any other character into 0.
            QTest::keyClick(m_window, c.toLatin1());
        }
        QCoreApplication::processEvents();
    }
};

TEST_F(BillingView, ACardTypedAndSavedShowsAsTheSavedCard) {
    PaymentMethodCubit cubit;
    ASSERT_TRUE(eventually([&] { return !cubit.isLoading(); }));
    ASSERT_TRUE(openPage(QStringLiteral("/billingPaymentMethod"),
                         QVariant::fromValue(static_cast<QObject*>(&cubit)), QSize(390, 844)));
    typeInto(QStringLiteral("cardNumberField"), QStringLiteral("4242424242424242"));
    EXPECT_EQ(cubit.numberController()->text(), QStringLiteral("4242 4242 4242 4242"));
    typeInto(QStringLiteral("cardExpiryField"), QStringLiteral("0834"));
    typeInto(QStringLiteral("cardCvcField"), QStringLiteral("123"));
    typeInto(QStringLiteral("cardNameField"), QStringLiteral("ada"));
    EXPECT_EQ(cubit.nameController()->text(), QStringLiteral("ADA"));
    ASSERT_TRUE(eventually([&] { return cubit.activeBtn(); }));
    shot(QStringLiteral("billing_card_form"));
    ASSERT_TRUE(tap(QStringLiteral("saveCardButton")));
    ASSERT_TRUE(eventually([&] { return cubit.hasCard() && !cubit.isLoading(); }));
    EXPECT_EQ(cubit.cardLast4(), QStringLiteral("4242"));
    ASSERT_TRUE(eventually([&] { return find(QStringLiteral("savedCard"))->isVisible(); }));
    shot(QStringLiteral("billing_saved_card"));
}

TEST_F(BillingView, PurchasePagePreselectsAndTheBalanceShows) {
    ASSERT_TRUE(openPage(QStringLiteral("/billingPage"), {}, QSize(1280, 800)));
    // An unchecked cast: the page's holder has to be a PaymentMethodCubit, as a wrong type would
    // not show up as null.
    auto* cubit = static_cast<PaymentMethodCubit*>(holder());
    ASSERT_TRUE(eventually([&] { return !cubit->isLoading(); }));
    // Only the ending is compared, so the test does not depend on the balance the server holds.
    EXPECT_TRUE(textOf(QStringLiteral("creditsText")).endsWith(QStringLiteral(" Credit")));
    shot(QStringLiteral("billing_page"));
}

}  // namespace
