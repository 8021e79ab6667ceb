#include <gtest/gtest.h>

#include <QAccessible>
#include <QJsonObject>
#include <QPointer>
#include <QTest>

#include "core/di/get_it.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "focus_walk.h"
#include "screens/checkout/checkout_page_model.h"
#include "screens/checkout/payment_page_model.h"
#include "support/announcement_recorder.h"
#include "support/page_fixture.h"
#include "support/qml_finder.h"
#include "support/wait_until.h"

namespace {

using namespace focus_walk;

bool eventually(const std::function<bool()>& condition) {
    return waitUntil(condition, 15000);
}

// The checkout of a one-service $50 booking on a phone-sized window, driven by keyboard.
class CheckoutKeys : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        getIt().get<SharedPrefManager>()->setString(PrefKeys::shopId,
                                                    QStringLiteral("shop-demo-1"));
        m_server->store()
            .collection(QStringLiteral("appointments"))
            .append(QJsonObject{{"id", "ck-1"},
                                {"appointmentId", "grp-ck"},
                                {"providerId", "staff-1"},
                                {"providerName", "Mia"},
                                {"status", "CONFIRMED"},
                                {"metadata", QJsonObject{{"productName", "Gel Manicure"},
                                                         {"productId", "svc-ck"},
                                                         {"productCost", 50.0}}}});
    }

    void open() {
        AppointmentModel apt;
        apt.appointmentId = QStringLiteral("grp-ck");
        ASSERT_TRUE(
            openPage(QStringLiteral("/checkoutPage"), QVariant::fromValue(apt), QSize(390, 844)));
        ASSERT_TRUE(eventually([&] { return model()->hasRecord() && !model()->isLoading(); }));
        m_window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
    }

    // From the detail page, "GO TO PAYMENTS" on Return.
    void toPayments() {
        ASSERT_NE(tabTo(*m_window, QStringLiteral("GO TO PAYMENTS")), nullptr);
        QTest::keyClick(m_window, Qt::Key_Return);
        ASSERT_TRUE(eventually([&] {
            return find(QStringLiteral("payCash")) && find(QStringLiteral("payCash"))->isVisible();
        }));
    }

    static bool ringShows(QQuickItem* focusedItem) {
        const QList<QQuickItem*> children = focusedItem->childItems();
        return std::any_of(children.begin(), children.end(), [](QQuickItem* c) {
            return c->isVisible() && c->property("keyboardFocused").toBool();
        });
    }

    CheckoutPageModel* model() const { return static_cast<CheckoutPageModel*>(holder()); }
};

// The detail page in reading order: header, customer, the line with its staff, then
// "ADD SERVICE", the points and "GO TO PAYMENTS"; Return opens a line.
TEST_F(CheckoutKeys, DetailPageTabsInReadingOrder) {
    open();
    // The page takes the focus to its first control as it opens.
    EXPECT_TRUE(eventually([&] { return nameOf(focused(*m_window)) == QStringLiteral("CANCEL"); }));
    EXPECT_EQ(walk(*m_window, 5),
              (QStringList{"Search or add customer", "Gel Manicure", "Staff of Gel Manicure",
                           "ADD SERVICE", "GO TO PAYMENTS"}));
    QQuickItem* header = tabTo(*m_window, QStringLiteral("Gel Manicure"));
    ASSERT_NE(header, nullptr);
    // The lines are made anew as one opens: the focus stays on the line, ring and all.
    const QPointer<QQuickItem> before(header);
    QTest::keyClick(m_window, Qt::Key_Return);
    ASSERT_TRUE(eventually([&] {
        QQuickItem* now = focused(*m_window);
        return now != nullptr && now->isVisible() &&
               nameOf(now) == QStringLiteral("Gel Manicure") &&
               QAccessible::queryAccessibleInterface(now)
                   ->text(QAccessible::Description)
                   .endsWith(QStringLiteral("Collapse"));
    }));
    EXPECT_TRUE(before.isNull() || focused(*m_window) != before.data());
    EXPECT_TRUE(ringShows(focused(*m_window)));
    EXPECT_EQ(walk(*m_window, 2), (QStringList{"Remove Gel Manicure", "Price"}));
}

// A digit typed on the closed amount field opens its keypad and is the keypad's first key
// there; Return is the keypad's "Done" and the field has the keyboard back.
TEST_F(CheckoutKeys, DigitsTypedOnTheClosedAmountFieldEnterTheAmount) {
    open();
    toPayments();
    PaymentPageModel* payment = model()->payment();
    ASSERT_NE(payment, nullptr);
    QQuickItem* amount = tabTo(*m_window, QStringLiteral("Amount to charge"));
    ASSERT_NE(amount, nullptr);
    ASSERT_FALSE(payment->keypadOpen());
    QTest::keyClick(m_window, Qt::Key_2);
    ASSERT_TRUE(eventually([&] { return payment->keypadOpen(); }));
    EXPECT_EQ(payment->amountController()->text(), QStringLiteral("$2.00"));
    QTest::keyClick(m_window, Qt::Key_Return);
    ASSERT_TRUE(eventually([&] { return !payment->keypadOpen(); }));
    EXPECT_EQ(payment->amountController()->text(), QStringLiteral("$2.00"));
    EXPECT_EQ(focused(*m_window), amount);
    // A letter is no amount: the field stays closed.
    QTest::keyClick(m_window, Qt::Key_A);
    QCoreApplication::processEvents();
    EXPECT_FALSE(payment->keypadOpen());
}

// Tab walks the payment page in reading order, each control with its role and ring; a
// tip acts on the press action, the tip field opens the keypad on Return and takes the
// keyboard back after it, and Return on "Cash" pays.
TEST_F(CheckoutKeys, PaymentPageTabsInReadingOrderAndReturnPays) {
    open();
    toPayments();
    PaymentPageModel* payment = model()->payment();
    ASSERT_NE(payment, nullptr);

    QQuickItem* back = tabTo(*m_window, QStringLiteral("Back"));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(ringShows(back));
    EXPECT_EQ(walk(*m_window, 7), (QStringList{"18%", "20%", "22%", "Tip", "Amount to charge",
                                               "Cash", "External Card"}));
    EXPECT_EQ(tab(*m_window), QStringLiteral("Back"));
    EXPECT_EQ(tab(*m_window, false), QStringLiteral("External Card"));

    const struct {
        const char* name;
        QAccessible::Role role;
    } roles[] = {{"20%", QAccessible::Button},
                 {"Tip", QAccessible::EditableText},
                 {"Cash", QAccessible::Button}};
    for (const auto& r : roles) {
        QQuickItem* item = tabTo(*m_window, QString::fromLatin1(r.name));
        ASSERT_NE(item, nullptr) << r.name;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(item)->role(), r.role) << r.name;
        EXPECT_TRUE(ringShows(item)) << r.name;
    }

    // The press action chooses a tip; the shown amounts are in the tree.
    ASSERT_TRUE(act(tabTo(*m_window, QStringLiteral("20%"))));
    EXPECT_EQ(payment->tipController()->text(), QStringLiteral("$10.00"));
    QQuickItem* tipField = tabTo(*m_window, QStringLiteral("Tip"));
    ASSERT_NE(tipField, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(tipField)->text(QAccessible::Description),
              QStringLiteral("$10.00"));
    bool totalInTree = false;
    for (QQuickItem* item : findItems(m_window->contentItem(), QString())) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
        if (item->isVisible() && iface && iface->role() == QAccessible::StaticText &&
            iface->text(QAccessible::Name) == payment->totalText()) {
            totalInTree = true;
        }
    }
    EXPECT_TRUE(totalInTree) << payment->totalText().toStdString();

    // Return opens the tip's keypad, typed keys go to it, Return is "Done", and the
    // keyboard is back on the tip field.
    QTest::keyClick(m_window, Qt::Key_Return);
    ASSERT_TRUE(eventually([&] { return payment->keypadOpen(); }));
    QTest::keyClick(m_window, Qt::Key_Backspace);
    QTest::keyClick(m_window, Qt::Key_Backspace);
    QTest::keyClick(m_window, Qt::Key_Backspace);
    QTest::keyClick(m_window, Qt::Key_Backspace);
    QTest::keyClick(m_window, Qt::Key_5);
    QTest::keyClick(m_window, Qt::Key_0);
    QTest::keyClick(m_window, Qt::Key_0);
    QTest::keyClick(m_window, Qt::Key_Return);
    ASSERT_TRUE(eventually([&] { return !payment->keypadOpen(); }));
    EXPECT_EQ(payment->tipController()->text(), QStringLiteral("$5.00"));
    EXPECT_EQ(focused(*m_window), tipField);

    ASSERT_NE(tabTo(*m_window, QStringLiteral("Cash")), nullptr);
    AnnouncementRecorder ticket(find(QStringLiteral("ticketAnnouncement")));
    QTest::keyClick(m_window, Qt::Key_Return);
    ASSERT_TRUE(eventually([&] { return model()->isCompleted() && model()->pageIndex() == 0; }));
    EXPECT_TRUE(textOf(QStringLiteral("ticketText")).startsWith(QStringLiteral("Ticket #")));
    // The paid ticket is spoken, though the page that paid it goes out of sight.
    EXPECT_EQ(ticket.announcements(), QStringList{model()->ticketText()});
}

}  // namespace
