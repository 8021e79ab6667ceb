#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QStyleHints>
#include <QTest>

#include "journey_app.h"
#include "support/qml_finder.h"
#include "support/wait_until.h"

namespace {

// Cents of a shown amount such as "$1,234.56"; -1 when it is not one.
qint64 centsOf(QString text) {
    text.remove(QLatin1Char('$')).remove(QLatin1Char(','));
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? qRound64(value * 100) : -1;
}

class Checkout : public JourneyApp,
                 public ::testing::WithParamInterface<std::pair<const char*, QSize>> {
protected:
    // This desk asks for the last four digits of a card paid on the external terminal.
    void SetUp() override {
        JourneyApp::SetUp();
        QJsonObject& shop = m_server->store().shop();
        QJsonObject metadata = shop.value(QStringLiteral("metadata")).toObject();
        metadata.insert(QStringLiteral("enableFourDigits"), true);
        shop.insert(QStringLiteral("metadata"), metadata);
    }

    // Drags the day grid's scroll bar sideways until the customer's card stands whole
    // inside the window (on a phone only a few staff columns fit).
    bool scrollToCard(const QString& customer) {
        const auto card = [&]() -> QQuickItem* {
            for (QQuickItem* c : cardItems()) {
                if (c->property("customerText").toString().contains(customer)) {
                    return c;
                }
            }
            return nullptr;
        };
        for (int attempt = 0; attempt < 4; ++attempt) {
            QQuickItem* c = card();
            QQuickItem* bar = waitItem(QStringLiteral("gridScrollBar"));
            if (!c || !bar) {
                return false;
            }
            const QRectF box = c->mapRectToScene(QRectF(0, 0, c->width(), c->height()));
            if (box.left() >= 0 && box.right() <= window().width()) {
                return true;
            }
            QQuickItem* thumb = nullptr;
            for (QQuickItem* child : bar->childItems()) {
                if (child->property("size").isValid() && child->property("position").isValid()) {
                    thumb = child;
                }
            }
            if (!thumb) {
                return false;
            }
            const double track = thumb->width() - thumb->property("leftPadding").toDouble() -
                                 thumb->property("rightPadding").toDouble();
            const double size = thumb->property("size").toDouble();
            const double at = thumb->property("leftPadding").toDouble() +
                              track * (thumb->property("position").toDouble() + size / 2);
            const QPoint from = thumb->mapToScene(QPointF(at, thumb->height() / 2)).toPoint();
            const double shift = box.center().x() - window().width() / 2.0;
            const QPoint to = from + QPoint(static_cast<int>(shift * size), 0);
            QTest::mousePress(&window(), Qt::LeftButton, {}, from);
            for (int i = 1; i <= 10; ++i) {
                QTest::mouseMove(&window(), from + (to - from) * i / 10, 16);
            }
            QTest::mouseRelease(&window(), Qt::LeftButton, {}, to, 20);
            waitUntil([] { return false; }, 300);  // the grid follows the bar
        }
        return false;
    }

    // A failed walk leaves a picture of where it stopped.
    void TearDown() override {
        if (HasFailure()) {
            finalShot(QStringLiteral("checkout_failed_") + QLatin1String(GetParam().first));
        }
        JourneyApp::TearDown();
    }

    // Taps the visible item of that name under `within` (the window when none); a second
    // tap on the same spot waits a double-click interval, so a repeated key counts twice.
    bool press(const QString& objectName, QQuickItem* within = nullptr) {
        QPointF centre;
        const bool tapped = tapWhere([&]() -> QQuickItem* {
            QObject* root = within ? static_cast<QObject*>(within) : &window();
            for (QQuickItem* item : findItems(root, objectName)) {
                if (visibleOnScreen(item)) {
                    centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
                    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
                    const bool again = m_lastTap.isValid() && m_lastTap.elapsed() < interval + 50 &&
                                       (centre - m_lastAt).manhattanLength() < 12;
                    return again ? nullptr : item;
                }
            }
            return nullptr;
        });
        m_lastTap.start();
        m_lastAt = centre;
        return tapped;
    }
    // Types on the visible keypad (under `within`), one key after the other.
    bool keys(const QStringList& keyNames, QQuickItem* within = nullptr) {
        for (const QString& key : keyNames) {
            if (!press(QStringLiteral("key_") + key, within)) {
                ADD_FAILURE() << "no key " << key.toStdString();
                return false;
            }
        }
        return true;
    }
    static bool visibleOnScreen(QQuickItem* item) {
        for (QQuickItem* up = item; up; up = up->parentItem()) {
            if (!up->isVisible() || up->opacity() <= 0) {
                return false;
            }
        }
        return item->width() > 0 && item->height() > 0;
    }
    // The first amount ("$..." or "-$...") shown under the item.
    static QString moneyIn(QQuickItem* root) {
        if (!root || !root->isVisible()) {
            return {};
        }
        const QString text = root->property("text").toString();
        if (text.startsWith(QLatin1Char('$')) || text.startsWith(QStringLiteral("-$"))) {
            return text;
        }
        for (QQuickItem* child : root->childItems()) {
            if (const QString found = moneyIn(child); !found.isEmpty()) {
                return found;
            }
        }
        return {};
    }
    // The amount shown beside a title (the nearest amount around it).
    QString amountBeside(const QString& title, QQuickItem* within) const {
        for (QQuickItem* item : shown(title)) {
            if (item->property("text").toString() != title || !isInside(item, within)) {
                continue;
            }
            for (QQuickItem* up = item->parentItem(); up && up != within; up = up->parentItem()) {
                if (const QString found = moneyIn(up); !found.isEmpty()) {
                    return found;
                }
            }
        }
        return {};
    }
    static bool isInside(QQuickItem* item, QQuickItem* within) {
        for (QQuickItem* up = item; up; up = up->parentItem()) {
            if (up == within) {
                return true;
            }
        }
        return false;
    }
    // The prices of the checkout's lines, as cents.
    QList<qint64> linePrices() {
        QList<qint64> out;
        QQuickItem* lines = waitItem(QStringLiteral("checkoutLines"));
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible()) {
                return;
            }
            if (item->objectName().startsWith(QStringLiteral("lineHeader_"))) {
                out.append(centsOf(moneyIn(item)));
                return;
            }
            for (QQuickItem* child : item->childItems()) {
                walk(child);
            }
        };
        if (lines) {
            walk(lines);
        }
        return out;
    }
    QString textOf(const QString& objectName) {
        QQuickItem* item = waitItem(objectName);
        return item ? item->property("text").toString() : QString();
    }
    // The rows of the paid checkout's summary, title to amount, in their order.
    QList<std::pair<QString, QString>> summary() {
        QList<std::pair<QString, QString>> rows;
        QQuickItem* lines = waitItem(QStringLiteral("checkoutLines"));
        if (!lines) {
            return rows;
        }
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible()) {
                return;
            }
            const QList<QQuickItem*> children = item->childItems();
            if (children.size() == 2 && children[0]->property("text").isValid() &&
                children[1]->property("text").toString().startsWith(QLatin1Char('$'))) {
                rows.append({children[0]->property("text").toString(),
                             children[1]->property("text").toString()});
                return;
            }
            for (QQuickItem* child : children) {
                walk(child);
            }
        };
        walk(lines);
        return rows;
    }
    QJsonObject storedCheckout(const QString& groupId) const {
        for (const QJsonValue& v : m_server->store().collection(QStringLiteral("checkouts"))) {
            if (v.toObject().value(QStringLiteral("appointmentId")).toString() == groupId) {
                return v.toObject();
            }
        }
        return {};
    }
    QString storedStatus(const QString& id) const {
        return m_server->store()
            .find(QStringLiteral("appointments"), id)
            .value(QStringLiteral("status"))
            .toString();
    }

    // The paid checkout's summary as cents by title, and what its parts add up to.
    struct Ticket {
        QMap<QString, qint64> cents;
        qint64 parts = 0;
        QList<qint64> lines;
    };
    Ticket ticket() {
        Ticket t;
        for (const auto& [title, amount] : summary()) {
            t.cents.insert(title, centsOf(amount));
            if (title != "Subtotal" && title != "Tip" && title != "Total") {
                t.parts += centsOf(amount);
            }
        }
        t.lines = linePrices();
        return t;
    }
    // The ticket bar's back chevron.
    QQuickItem* ticketBack() { return waitItem(QStringLiteral("ticketBack"), 50); }

    QElapsedTimer m_lastTap;
    QPointF m_lastAt;
};

// At the desk: Aria Jackson's 10:30 Dip Powder with Ava is checked in, put in
// service and checked out; the line gets 15 % off, the tip is typed, half the total is
// paid on an external card and the rest in cash. The ticket's rows add up to the cent and
// the booking reads as completed, on the screen and at the back end.
TEST_P(Checkout, CheckInDiscountTipAndASplitPaymentCloseTheBookingAsPaid) {
    const auto [name, size] = GetParam();
    start(size);
    ASSERT_TRUE(signIn(QStringLiteral("owner@plumeo.test"), QStringLiteral("demo-owner")));
    ASSERT_TRUE(waitUntil([&] { return cards().join(' ').contains("Aria Jackson"); }, 10000));

    // Check in, then in service, from the appointment's quick action.
    ASSERT_TRUE(scrollToCard(QStringLiteral("Aria Jackson")));
    ASSERT_TRUE(tapCard(QStringLiteral("Aria Jackson")));
    ASSERT_TRUE(waitUntil([&] { return textOf("detailQuickActionText") == "CHECK-IN"; }));
    ASSERT_TRUE(press(QStringLiteral("detailQuickAction")));
    ASSERT_TRUE(waitUntil([&] { return storedStatus("apt-40") == "WAITING"; }));
    ASSERT_TRUE(waitUntil([&] { return textOf("detailQuickActionText") == "IN SERVICE"; }));
    EXPECT_EQ(textOf("detailStatusLabel"), QStringLiteral("Check-in"));
    ASSERT_TRUE(press(QStringLiteral("detailQuickAction")));
    ASSERT_TRUE(waitUntil([&] { return storedStatus("apt-40") == "IN_SERVICE"; }));
    ASSERT_TRUE(waitUntil([&] { return textOf("detailQuickActionText") == "CHECK OUT"; }));
    ASSERT_TRUE(press(QStringLiteral("detailQuickAction")));

    // The checkout opens with the customer's 100 points switched on by themselves (she has
    // more than the rule asks): $50.00 less $5.00.
    ASSERT_NE(waitItem(QStringLiteral("checkoutDetailPage"), 10000), nullptr);
    ASSERT_TRUE(waitUntil([&] { return textOf("subtotalText") == "$45.00"; }, 10000))
        << textOf("subtotalText").toStdString();
    const qint64 pointsOff = centsOf(moneyIn(waitItem(QStringLiteral("pointsRow"))).remove('-'));
    EXPECT_EQ(pointsOff, 500);

    // 15 % off the line, typed on the discount keypad.
    ASSERT_TRUE(press(QStringLiteral("lineHeader_Dip Powder")));
    ASSERT_TRUE(press(QStringLiteral("addDiscountButton")));
    QQuickItem* dialog = waitItem(QStringLiteral("discountDialog"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(keys({"1", "5"}, dialog));
    EXPECT_EQ(findItem(dialog, QStringLiteral("keypadInput"))->property("text").toString(),
              QStringLiteral("15%"));
    ASSERT_TRUE(press(QStringLiteral("key_Done"), dialog));
    ASSERT_TRUE(waitUntil([&] { return textOf("subtotalText") == "$37.50"; }))
        << textOf("subtotalText").toStdString();

    // Payments: a $7.65 tip typed on the keypad.
    ASSERT_TRUE(press(QStringLiteral("goToPayments")));
    QQuickItem* payment = waitItem(QStringLiteral("paymentDetailPage"), 10000);
    ASSERT_NE(payment, nullptr);
    ASSERT_TRUE(press(QStringLiteral("tipField"), payment));
    ASSERT_TRUE(keys({"7", "6", "5", "Done"}, payment));
    ASSERT_TRUE(waitUntil([&] { return amountBeside("Total", payment) == "$45.15"; }))
        << amountBeside("Total", payment).toStdString();

    // Half of $45.15 on an external card: $22.58, then its last four digits.
    ASSERT_TRUE(press(QStringLiteral("amountField"), payment));
    ASSERT_TRUE(keys({"0", "2", "2", "5", "8", "Done"}, payment));
    ASSERT_TRUE(press(QStringLiteral("payCard"), payment));
    ASSERT_TRUE(keys({"4", "2", "4", "2", "Done"}, payment));
    ASSERT_TRUE(waitUntil([&] { return amountBeside("Remaining Balance", payment) == "$22.57"; }))
        << amountBeside("Remaining Balance", payment).toStdString();
    finalShot(QStringLiteral("checkout_split_") + QLatin1String(name));

    // The rest in cash closes the checkout with its ticket.
    ASSERT_TRUE(press(QStringLiteral("payCash"), payment));
    ASSERT_TRUE(waitUntil([&] { return textOf("ticketText").startsWith("Ticket #"); }, 10000));

    // The ticket: the subtotal is the line less the points, the total adds the tip and
    // the two parts add up to the total, to the cent.
    const Ticket paid = ticket();
    EXPECT_EQ(paid.lines, QList<qint64>({4250}));
    EXPECT_EQ(paid.cents.value("Subtotal"), 4250 - pointsOff);
    EXPECT_EQ(paid.cents.value("Tip"), 765);
    EXPECT_EQ(paid.cents.value("Total"), paid.cents.value("Subtotal") + paid.cents.value("Tip"));
    EXPECT_EQ(paid.cents.value("External Card [4242]"), 2258);
    EXPECT_EQ(paid.cents.value("Cash"), 2257);
    EXPECT_EQ(paid.parts, paid.cents.value("Total"));
    finalShot(QStringLiteral("checkout_ticket_") + QLatin1String(name));

    // The back end holds the closed checkout with the same sums and the booking completed.
    const QJsonObject stored = storedCheckout(QStringLiteral("grp-40"));
    EXPECT_TRUE(stored.value("status").toString().contains("close"));
    qint64 storedParts = 0;
    QStringList methods;
    for (const QJsonValue& part : stored.value("paymentCheckouts").toArray()) {
        storedParts += qRound64(part.toObject().value("amount").toDouble() * 100);
        methods.append(part.toObject().value("type").toString() +
                       part.toObject().value("cardDigit").toString());
    }
    EXPECT_EQ(storedParts, 4515);
    EXPECT_EQ(qRound64(stored.value("tip").toDouble() * 100), 765);
    methods.sort();
    EXPECT_EQ(methods, QStringList({"card4242", "cash"}));
    EXPECT_EQ(storedStatus(QStringLiteral("apt-40")), QStringLiteral("COMPLETED"));

    // Back on the calendar the booking opens as paid: the same ticket, read again from
    // the back end.
    ASSERT_TRUE(tapWhere([&] { return ticketBack(); }));
    ASSERT_TRUE(waitUntil([&] { return !ticketBack() && !cards().isEmpty(); }));
    ASSERT_TRUE(scrollToCard(QStringLiteral("Aria Jackson")));
    ASSERT_TRUE(tapCard(QStringLiteral("Aria Jackson")));
    // The tablet's panel opens the ticket itself; the phone's sheet shows the booking as
    // completed with "VIEW TICKET".
    ASSERT_TRUE(waitUntil(
        [&] { return waitItem("detailViewTicket", 50) || waitItem("ticketBar", 50); }, 10000));
    if (waitItem(QStringLiteral("detailViewTicket"), 50)) {
        finalShot(QStringLiteral("checkout_completed_") + QLatin1String(name));
        ASSERT_TRUE(press(QStringLiteral("detailViewTicket")));
    }
    ASSERT_TRUE(waitUntil([&] { return textOf("ticketText").startsWith("Ticket #"); }, 10000));
    ASSERT_TRUE(waitUntil([&] { return ticket().parts > 0; }));
    const Ticket again = ticket();
    EXPECT_EQ(again.cents, paid.cents);
    EXPECT_EQ(again.lines, paid.lines);
    finalShot(QStringLiteral("checkout_paid_") + QLatin1String(name));
}

INSTANTIATE_TEST_SUITE_P(Sizes, Checkout,
                         ::testing::Values(std::pair{"tablet", SignedInApp::kTablet},
                                           std::pair{"phone", SignedInApp::kPhone}),
                         [](const auto& info) { return std::string(info.param.first); });

}  // namespace
