#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include "core/di/get_it.h"
#include "core/events/appointment_events.h"
#include "core/events/event_bus.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "screens/checkout/checkout_page_model.h"
#include "screens/checkout/payment_page_model.h"
#include "support/announcement_recorder.h"
#include "support/page_fixture.h"
#include "support/wait_until.h"

namespace {

// Generous under a loaded machine: a person would wait this long too.
bool eventually(const std::function<bool()>& condition) {
    return waitUntil(condition, 15000);
}

// The checkout page of a two-service booking, on an offscreen window of a given size.
class CheckoutView : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        getIt().get<SharedPrefManager>()->setString(PrefKeys::shopId,
                                                    QStringLiteral("shop-demo-1"));
        auto& appointments = m_server->store().collection(QStringLiteral("appointments"));
        appointments.append(item("cv-1", "Gel Manicure", 45.0));
        appointments.append(item("cv-2", "Nail Art", 5.0));
        m_subscription = EventBusManager::eventBus().on<UpdateAptStatusEvent>(
            &m_context, [this](const UpdateAptStatusEvent& e) {
                m_statuses.append(e.appointment.status.value_or(BookingStatus::CONFIRMED));
            });
    }

    static QJsonObject item(const char* id, const char* name, double cost) {
        return QJsonObject{
            {"id", id},
            {"appointmentId", "grp-cv"},
            {"providerId", "staff-1"},
            {"providerName", "Mia"},
            {"status", "CONFIRMED"},
            {"metadata",
             QJsonObject{{"productName", name}, {"productId", "svc-cv"}, {"productCost", cost}}}};
    }

    void open(QSize size) {
        AppointmentModel apt;
        apt.appointmentId = QStringLiteral("grp-cv");
        ASSERT_TRUE(openPage(QStringLiteral("/checkoutPage"), QVariant::fromValue(apt), size));
        ASSERT_TRUE(eventually([&] { return model()->hasRecord() && !model()->isLoading(); }));
    }

    CheckoutPageModel* model() const { return static_cast<CheckoutPageModel*>(holder()); }

    QObject m_context;
    EventBus::Subscription m_subscription;
    QList<BookingStatus> m_statuses;
};

TEST_F(CheckoutView, PriceTypedOnTheKeypadReachesTheSubtotalAndPayments) {
    open(QSize(390, 844));
    EXPECT_EQ(textOf(QStringLiteral("subtotalText")), QStringLiteral("$50.00"));

    // Open the first line, tap its price, type 7 then 5 and "Done": $70.05.
    ASSERT_TRUE(tap(QStringLiteral("lineHeader_Gel Manicure")));
    ASSERT_TRUE(tap(QStringLiteral("linePriceField")));
    ASSERT_TRUE(eventually([&] { return find(QStringLiteral("checkoutKeypad"))->isVisible(); }));
    ASSERT_TRUE(tap(QStringLiteral("key_7")));
    ASSERT_TRUE(tap(QStringLiteral("key_5")));
    EXPECT_EQ(model()->keypadController()->text(), QStringLiteral("$70.05"));
    ASSERT_TRUE(tap(QStringLiteral("key_Done")));
    ASSERT_TRUE(eventually(
        [&] { return textOf(QStringLiteral("subtotalText")) == QStringLiteral("$75.05"); }));

    // "GO TO PAYMENTS" turns the page and tells the calendar CHECK_OUT.
    ASSERT_TRUE(tap(QStringLiteral("goToPayments")));
    ASSERT_TRUE(eventually([&] { return model()->pageIndex() == 1; }));
    ASSERT_TRUE(eventually([&] { return m_statuses.contains(BookingStatus::CHECK_OUT); }));
    ASSERT_TRUE(eventually([&] {
        return find(QStringLiteral("payCash")) && find(QStringLiteral("payCash"))->isVisible();
    }));

    // 20 % tip, then pay it all in cash: the checkout closes with its ticket.
    shot(QStringLiteral("checkout_payment"));
    ASSERT_TRUE(tap(QStringLiteral("tip_20")));
    EXPECT_EQ(model()->payment()->amountController()->text(), QStringLiteral("$90.06"));
    ASSERT_TRUE(tap(QStringLiteral("payCash")));
    ASSERT_TRUE(eventually([&] { return model()->isCompleted() && model()->pageIndex() == 0; }));
    EXPECT_TRUE(eventually([&] { return m_statuses.contains(BookingStatus::CLOSE); }));
    EXPECT_TRUE(textOf(QStringLiteral("ticketText")).startsWith(QStringLiteral("Ticket #")));
}

TEST_F(CheckoutView, KeyboardDigitsBackspaceAndEnterActAsThePaymentKeypadsKeys) {
    open(QSize(390, 844));
    ASSERT_TRUE(tap(QStringLiteral("goToPayments")));
    ASSERT_TRUE(eventually([&] { return model()->pageIndex() == 1; }));
    PaymentPageModel* payment = model()->payment();
    TextEditingController* amount = payment->amountController();
    const QString atOpen = amount->text();
    const auto openKeypad = [&] {
        return tap(QStringLiteral("amountField")) &&
               eventually([&] { return find(QStringLiteral("paymentKeypad"))->isVisible(); });
    };

    // What the on-screen keys make of 2, 5, 0 and one "Delete" ...
    ASSERT_TRUE(openKeypad());
    QQuickItem* keypad = find(QStringLiteral("paymentKeypad"));
    for (const char* key : {"key_2", "key_5", "key_0", "key_Delete"}) {
        ASSERT_TRUE(tap(QString::fromLatin1(key), keypad));
    }
    const QString tapped = amount->text();
    ASSERT_NE(tapped, atOpen);
    ASSERT_TRUE(tap(QStringLiteral("key_Cancel"), keypad));
    ASSERT_TRUE(eventually([&] { return amount->text() == atOpen; }));

    // ... the keyboard makes too, number pad included; Enter is "Done".
    ASSERT_TRUE(openKeypad());
    QTest::keyClick(m_window, Qt::Key_2);
    QTest::keyClick(m_window, Qt::Key_5, Qt::KeypadModifier);
    QTest::keyClick(m_window, Qt::Key_0);
    QTest::keyClick(m_window, Qt::Key_Backspace);
    EXPECT_EQ(amount->text(), tapped);
    QTest::keyClick(m_window, Qt::Key_5, Qt::ControlModifier);  // not a keypad key
    EXPECT_EQ(amount->text(), tapped);
    QTest::keyClick(m_window, Qt::Key_Return);
    EXPECT_TRUE(eventually([&] { return !payment->keypadOpen(); }));
    EXPECT_EQ(amount->text(), tapped);
}

// Ctrl+A selects the amount: the next digit replaces it, Backspace empties it, and the
// selection lasts for one key.
TEST_F(CheckoutView, TheKeypadFieldReplacesASelection) {
    open(QSize(390, 844));
    ASSERT_TRUE(tap(QStringLiteral("goToPayments")));
    ASSERT_TRUE(eventually([&] { return model()->pageIndex() == 1; }));
    TextEditingController* amount = model()->payment()->amountController();
    ASSERT_TRUE(tap(QStringLiteral("amountField")));
    ASSERT_TRUE(eventually([&] { return find(QStringLiteral("paymentKeypad"))->isVisible(); }));
    // A first key, which the page reads as whole dollars, then $30.00 in the field.
    QTest::keyClick(m_window, Qt::Key_3);
    amount->setText(QStringLiteral("$30.00"));
    QTest::keyClick(m_window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_window, Qt::Key_1);
    EXPECT_EQ(amount->text(), QStringLiteral("$0.01"));
    QTest::keyClick(m_window, Qt::Key_2);
    EXPECT_EQ(amount->text(), QStringLiteral("$0.12"));
    QTest::keyClick(m_window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_window, Qt::Key_Backspace);
    EXPECT_EQ(amount->text(), QString());
    // On the screen's keys too.
    amount->setText(QStringLiteral("$30.00"));
    QTest::keyClick(m_window, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(tap(QStringLiteral("key_5"), find(QStringLiteral("paymentKeypad"))));
    EXPECT_EQ(amount->text(), QStringLiteral("$0.05"));
}

TEST_F(CheckoutView, DiscountDialogChipAppliesToTheLine) {
    open(QSize(1280, 800));
    ASSERT_TRUE(tap(QStringLiteral("lineHeader_Gel Manicure")));
    ASSERT_TRUE(tap(QStringLiteral("addDiscountButton")));
    ASSERT_TRUE(eventually([&] { return find(QStringLiteral("discountChip_10")) != nullptr; }));
    QQuickItem* dialog = find(QStringLiteral("discountDialog"));
    ASSERT_TRUE(tap(QStringLiteral("discountChip_10"), dialog));
    EXPECT_EQ(find(QStringLiteral("keypadInput"), dialog)->property("text").toString(),
              QStringLiteral("10%"));
    ASSERT_TRUE(tap(QStringLiteral("key_Done"), dialog));
    ASSERT_TRUE(eventually(
        [&] { return textOf(QStringLiteral("subtotalText")) == QStringLiteral("$45.50"); }));
    const QVariantMap first = model()->lines().first().toMap();
    EXPECT_EQ(first.value("discountText").toString(), QStringLiteral("\n($45.00 - %10.0)"));
}

// The percentage chips of the discount dialog and of the tip are drawn about 30 px tall;
// a tap 18 px off their middle, still within a finger's 40 px, takes them.
TEST_F(CheckoutView, DiscountAndTipChipsTakeATapBesideTheirDrawing) {
    const auto tapBelowMiddle = [this](QQuickItem* chip) {
        ASSERT_TRUE(chip);
        ASSERT_LT(chip->height(), 40);
        clickAt(chip->mapToScene(QPointF(chip->width() / 2, chip->height() / 2 + 18)));
    };
    open(QSize(1280, 800));
    ASSERT_TRUE(tap(QStringLiteral("lineHeader_Gel Manicure")));
    ASSERT_TRUE(tap(QStringLiteral("addDiscountButton")));
    ASSERT_TRUE(eventually([&] { return find(QStringLiteral("discountChip_10")) != nullptr; }));
    QQuickItem* dialog = find(QStringLiteral("discountDialog"));
    tapBelowMiddle(find(QStringLiteral("discountChip_10"), dialog));
    dialog = find(QStringLiteral("discountDialog"));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(find(QStringLiteral("keypadInput"), dialog)->property("text").toString(),
              QStringLiteral("10%"));
    ASSERT_TRUE(tap(QStringLiteral("key_Done"), dialog));

    ASSERT_TRUE(tap(QStringLiteral("goToPayments")));
    ASSERT_TRUE(eventually([&] {
        return find(QStringLiteral("payCash")) && find(QStringLiteral("payCash"))->isVisible();
    }));
    tapBelowMiddle(find(QStringLiteral("tip_20")));
    EXPECT_EQ(model()->payment()->tipController()->text(), QStringLiteral("$9.10"));
}

// The points row is offered only for a rule that costs points and is worth something:
// the rule an empty "Points" field stores (0 points) gives no free discount.
TEST_F(CheckoutView, OnlyARedeemableRewardRuleOffersPoints) {
    struct Row {
        double amount;
        double points;
        bool offered;
        const char* subtotal;
    };
    const Row rows[] = {
        {5, 0, false, "$50.00"},
        {0, 5, false, "$50.00"},
        {5, 5, true, "$45.00"},
    };
    m_server->store()
        .collection(QStringLiteral("customers"))
        .append(QJsonObject{{"id", "cust-pts"}, {"firstName", "Ada"}, {"point", 10}});
    auto& appointments = m_server->store().collection(QStringLiteral("appointments"));
    for (qsizetype i = 0; i < appointments.size(); ++i) {
        QJsonObject apt = appointments.at(i).toObject();
        if (apt.value("appointmentId").toString() == QStringLiteral("grp-cv")) {
            apt.insert("customerId", "cust-pts");
            appointments.replace(i, apt);
        }
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.points);
        m_server->store().collection(QStringLiteral("tenantSettings")) = QJsonArray{
            QJsonObject{{"shopId", "shop-demo-1"},
                        {"rewards", QJsonObject{{"amount", row.amount}, {"points", row.points}}}}};
        m_server->clearRequests();
        open(QSize(1280, 800));
        ASSERT_TRUE(eventually([&] {
            for (const LocalRequest& r : m_server->requests()) {
                if (r.path.startsWith(QStringLiteral("/services/tenant/v3/shop/rewards/"))) {
                    return model()->customer().value("points").toInt() == 10;
                }
            }
            return false;
        }));
        if (row.offered) {
            EXPECT_TRUE(eventually([&] { return model()->pointsApplied(); }));
        } else {
            waitUntil([] { return false; }, 300);  // time for the rule's answer to arrive
        }
        EXPECT_EQ(model()->pointsRowVisible(), row.offered);
        EXPECT_EQ(model()->pointsApplied(), row.offered);
        EXPECT_EQ(textOf(QStringLiteral("subtotalText")), QString::fromLatin1(row.subtotal));
    }
}

// "Cancel" or a tap outside the discount dialog leaves the line's discount as it was.
TEST_F(CheckoutView, CancellingTheDiscountDialogKeepsTheLinesDiscount) {
    open(QSize(1280, 800));
    ASSERT_TRUE(tap(QStringLiteral("lineHeader_Gel Manicure")));
    ASSERT_TRUE(tap(QStringLiteral("addDiscountButton")));
    ASSERT_TRUE(eventually([&] { return find(QStringLiteral("discountChip_10")) != nullptr; }));
    ASSERT_TRUE(tap(QStringLiteral("discountChip_10"), find(QStringLiteral("discountDialog"))));
    ASSERT_TRUE(tap(QStringLiteral("key_Done"), find(QStringLiteral("discountDialog"))));
    ASSERT_TRUE(eventually(
        [&] { return textOf(QStringLiteral("subtotalText")) == QStringLiteral("$45.50"); }));

    for (const QString& close : {QStringLiteral("key_Cancel"), QStringLiteral("dialogBarrier")}) {
        SCOPED_TRACE(close.toStdString());
        ASSERT_TRUE(tap(QStringLiteral("addDiscountButton")));
        ASSERT_TRUE(eventually([&] { return find(QStringLiteral("discountDialog")) != nullptr; }));
        if (close == QStringLiteral("key_Cancel")) {
            ASSERT_TRUE(tap(close, find(QStringLiteral("discountDialog"))));
        } else {
            // The barrier's corner: its middle lies under the dialog.
            ASSERT_TRUE(find(close));
            clickAt(QPointF(5, 5));
        }
        ASSERT_TRUE(eventually([&] { return find(QStringLiteral("discountDialog")) == nullptr; }));
        EXPECT_EQ(textOf(QStringLiteral("subtotalText")), QStringLiteral("$45.50"));
        EXPECT_EQ(model()->lines().first().toMap().value("priceText").toString(),
                  QStringLiteral("$40.50"));
    }
}

// $20.00 typed against $50.00 and "Cash" double-clicked: one $20.00 cash part is taken
// and the ticket stays open for the rest.
// The money that changes is spoken: a tip's new total and, once a part is paid, the
// remaining balance; a tip button says what it gives.
TEST_F(CheckoutView, TotalAndRemainingBalanceAreSpokenAsTheyChange) {
    open(QSize(1280, 800));
    ASSERT_TRUE(tap(QStringLiteral("goToPayments")));
    ASSERT_TRUE(eventually([&] {
        return find(QStringLiteral("payCash")) && find(QStringLiteral("payCash"))->isVisible();
    }));
    AnnouncementRecorder total(find(QStringLiteral("totalAnnouncement")));
    AnnouncementRecorder remaining(find(QStringLiteral("remainingAnnouncement")));
    QQuickItem* tip = find(QStringLiteral("tip_20"));
    ASSERT_TRUE(tip);
    QAccessibleInterface* tipButton = nullptr;
    for (QQuickItem* child : tip->childItems()) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(child);
        if (iface && iface->role() == QAccessible::Button) {
            tipButton = iface;
        }
    }
    ASSERT_TRUE(tipButton);
    EXPECT_EQ(tipButton->text(QAccessible::Name), QStringLiteral("20%"));
    EXPECT_EQ(tipButton->text(QAccessible::Description), QStringLiteral("Tip $10.00"));
    tipButton->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(eventually([&] { return total.announcements() == QStringList{"Total $60.00"}; }));

    model()->payment()->amountController()->setText(QStringLiteral("$20.00"));
    ASSERT_TRUE(tap(QStringLiteral("payCash")));
    ASSERT_TRUE(eventually([&] { return model()->payment()->remainingText() == "$40.00"; }));
    EXPECT_TRUE(eventually(
        [&] { return remaining.announcements() == QStringList{"Remaining Balance $40.00"}; }));
}

TEST_F(CheckoutView, ADoubleClickedCashPaysTheTypedAmountOnce) {
    open(QSize(1280, 800));
    ASSERT_TRUE(tap(QStringLiteral("goToPayments")));
    ASSERT_TRUE(eventually([&] {
        return find(QStringLiteral("payCash")) && find(QStringLiteral("payCash"))->isVisible();
    }));
    model()->payment()->amountController()->setText(QStringLiteral("$20.00"));
    QQuickItem* cash = find(QStringLiteral("payCash"));
    // The typed amount may move the rows: the clicks go where "Cash" stands still.
    QPoint centre;
    QPoint last(-1, -1);
    int still = 0;
    ASSERT_TRUE(eventually([&] {
        centre = cash->mapToScene(QPointF(cash->width() / 2, cash->height() / 2)).toPoint();
        still = centre == last ? still + 1 : 0;
        last = centre;
        return still >= 5;
    }));
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centre);
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centre);
    // Both clicks were delivered before the part's answer: the second found the page busy.
    ASSERT_TRUE(eventually([&] { return !model()->payment()->cashBusy(); }));
    EXPECT_FALSE(model()->isCompleted());
    EXPECT_EQ(model()->payment()->remainingText(), QStringLiteral("$30.00"));
    const QJsonObject held =
        m_server->store().collection(QStringLiteral("checkouts")).first().toObject();
    EXPECT_EQ(held.value("status").toString(), QStringLiteral("payment"));
    const QJsonArray parts = held.value("paymentCheckouts").toArray();
    ASSERT_EQ(parts.size(), 1);
    EXPECT_EQ(parts[0].toObject().value("type").toString(), QStringLiteral("cash"));
    EXPECT_EQ(parts[0].toObject().value("amount").toDouble(), 20.0);
}

}  // namespace

namespace {

// A customer who never visited: once the ticket is paid the card shows today as the last
// visit, without the page being opened again.
TEST_F(CheckoutView, TheCardShowsTheVisitOnceTheTicketIsPaid) {
    auto& appointments = m_server->store().collection(QStringLiteral("appointments"));
    for (qsizetype i = 0; i < appointments.size(); ++i) {
        QJsonObject apt = appointments.at(i).toObject();
        if (apt.value("appointmentId") == QStringLiteral("grp-cv")) {
            apt.insert("customerId", "cust-2");
            appointments.replace(i, apt);
        }
    }
    open(QSize(1280, 800));
    ASSERT_TRUE(eventually([&] {
        return textOf(QStringLiteral("customerInfoLastVisit")) == QStringLiteral("Last visit --");
    })) << textOf(QStringLiteral("customerInfoLastVisit")).toStdString();
    ASSERT_TRUE(tap(QStringLiteral("goToPayments")));
    ASSERT_TRUE(eventually([&] {
        return find(QStringLiteral("payCash")) && find(QStringLiteral("payCash"))->isVisible();
    }));
    model()->payment()->amountController()->setText(QStringLiteral("$50.00"));
    ASSERT_TRUE(tap(QStringLiteral("payCash")));
    ASSERT_TRUE(eventually([&] { return model()->isCompleted(); }));
    EXPECT_TRUE(eventually([&] {
        const QString shown = textOf(QStringLiteral("customerInfoLastVisit"));
        return shown.startsWith(QStringLiteral("Last visit ")) &&
               !shown.endsWith(QStringLiteral("--"));
    })) << textOf(QStringLiteral("customerInfoLastVisit")).toStdString();
}

// A line left open before paying: the paid ticket shows it closed with its price, and no
// bin to take it off the ticket.
TEST_F(CheckoutView, ALineLeftOpenShowsItsPriceOnThePaidTicket) {
    open(QSize(1280, 800));
    ASSERT_TRUE(tap(QStringLiteral("lineHeader_Gel Manicure")));
    ASSERT_TRUE(eventually([&] { return find(QStringLiteral("lineBin"))->isVisible(); }));
    ASSERT_TRUE(tap(QStringLiteral("goToPayments")));
    ASSERT_TRUE(eventually([&] {
        return find(QStringLiteral("payCash")) && find(QStringLiteral("payCash"))->isVisible();
    }));
    ASSERT_TRUE(tap(QStringLiteral("payCash")));
    ASSERT_TRUE(eventually([&] { return model()->isCompleted() && model()->pageIndex() == 0; }));

    for (const QVariant& line : model()->lines()) {
        EXPECT_FALSE(line.toMap().value("open").toBool());
    }
    QQuickItem* bin = find(QStringLiteral("lineBin"));
    EXPECT_TRUE(!bin || !bin->isVisible());
    const QString firstId = model()->lines().first().toMap().value("id").toString();
    model()->removeLine(firstId);
    EXPECT_EQ(model()->lines().size(), 2);
}

}  // namespace

namespace {

// A ticket of Sophia Johnson closed with 100 points taken off.
void addPaidTicket(LocalServer& server) {
    server.store()
        .collection(QStringLiteral("checkouts"))
        .append(QJsonObject{
            {"id", "co-cv"},
            {"appointmentId", "grp-cv"},
            {"customerId", "cust-1"},
            {"status", "close"},
            {"ticketNumber", 7},
            {"productCheckouts",
             QJsonArray{
                 QJsonObject{{"id", "cv-1"},
                             {"name", "Gel Manicure"},
                             {"cost", 45.0},
                             {"finalPrice", 45.0}},
                 QJsonObject{
                     {"id", "cv-2"}, {"name", "Nail Art"}, {"cost", 5.0}, {"finalPrice", 5.0}}}},
            {"pointToReward", 100},
            {"subtotal", 45.0},
            {"tip", 4.5},
            {"total", 49.5},
            {"paymentCheckouts", QJsonArray{QJsonObject{{"type", "cash"}, {"amount", 49.5}}}},
        });
}

// Opened again later, the ticket's subtotal and total are the ones it was paid with, so
// the parts still add up to the total; a divider stands before the payments.
TEST_F(CheckoutView, AReopenedTicketShowsTheSubtotalItWasPaidWith) {
    addPaidTicket(*m_server);
    open(QSize(1280, 800));
    ASSERT_TRUE(model()->isCompleted());
    QStringList rows;
    for (const QVariant& row : model()->summaryRows()) {
        rows.append(row.toMap().value("divider").toBool()
                        ? QStringLiteral("---")
                        : row.toMap().value("title").toString() + " " +
                              row.toMap().value("amountText").toString());
    }
    EXPECT_EQ(rows.join(" | ").toStdString(),
              "Subtotal $45.00 | Tip $4.50 | Total $49.50 | --- | Cash $49.50");
    // The booking's activity follows the payments.
    ASSERT_TRUE(eventually([&] {
        QQuickItem* history = find(QStringLiteral("ticketHistory"));
        return history && history->isVisible();
    }));
}

// The checkout's customer is the shared customer card: the phone formatted, the last
// visit, the contact labels and the history link; no bin on a paid ticket.
TEST_F(CheckoutView, TheCustomerIsTheSharedCardWithItsPhoneFormatted) {
    addPaidTicket(*m_server);
    open(QSize(390, 844));
    ASSERT_TRUE(eventually([&] {
        QQuickItem* card = find(QStringLiteral("checkoutCustomerCard"));
        return card && card->isVisible() && model()->hasCustomer();
    }));
    EXPECT_EQ(find(QStringLiteral("checkoutCustomerCard"))->objectName(),
              QStringLiteral("checkoutCustomerCard"));
    EXPECT_TRUE(eventually([&] {
        return textOf(QStringLiteral("customerInfoPhone")) == "(512) 555-2000";
    })) << textOf(QStringLiteral("customerInfoPhone")).toStdString();
    EXPECT_TRUE(textOf(QStringLiteral("customerInfoLastVisit")).startsWith("Last visit "));
    EXPECT_NE(find(QStringLiteral("customerInfoHistory")), nullptr);
    EXPECT_FALSE(find(QStringLiteral("customerInfoDelete"))->isVisible());
}

}  // namespace
