#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <functional>

#include "core/realtime/cloud_options.h"
#include "core/realtime/fire_store_manager.h"
#include "journey_app.h"
#include "realtime_publisher.h"
#include "routes/appointment_book.h"
#include "support/wait_until.h"

namespace {

const QString kCustomer = QStringLiteral("Harper Quinn");

class WalkIn : public JourneyApp {
protected:
    void TearDown() override {
        if (HasFailure()) {
            finalShot(QStringLiteral("walk_in_failed"));
        }
        FireStoreManager::cancelListening();
        JourneyApp::TearDown();
    }

    // The application's realtime listener reads the stand-in's document database, as
    // the settings file's cloud group points a shipped build at the real one.
    void pointCloudAtStandIn() {
        CloudOptions cloud;
        cloud.apiKey = QStringLiteral("local");
        cloud.projectId = QStringLiteral("plumeo-local");
        cloud.databaseUrl = m_server->baseUrl();
        cloud.authUrl = m_server->baseUrl();
        FireStoreManager::initialize(cloud);
    }

    static QList<QQuickItem*> named(QQuickItem* root, const QString& objectName) {
        QList<QQuickItem*> out;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible() || item->opacity() <= 0) {
                return;
            }
            if (item->objectName() == objectName && item->width() > 0) {
                out.append(item);
            }
            for (QQuickItem* child : item->childItems()) {
                walk(child);
            }
        };
        walk(root);
        return out;
    }
    static bool showsText(QQuickItem* item, const QString& text) {
        if (item->property("text").toString() == text) {
            return true;
        }
        for (QQuickItem* child : item->childItems()) {
            if (child->isVisible() && showsText(child, text)) {
                return true;
            }
        }
        return false;
    }
    // The visible item of that name that shows exactly that text somewhere inside.
    QQuickItem* namedWith(const QString& objectName, const QString& text) {
        for (QQuickItem* item : named(window().contentItem(), objectName)) {
            if (showsText(item, text)) {
                return item;
            }
        }
        return nullptr;
    }
    // The visible item showing exactly that text.
    QQuickItem* exactly(const QString& text) const {
        for (QQuickItem* item : shown(text)) {
            if (item->property("text").toString() == text) {
                return item;
            }
        }
        return nullptr;
    }

    QList<QQuickItem*> cardsOf(const QString& customer) const {
        QList<QQuickItem*> out;
        for (QQuickItem* card : cardItems()) {
            if (card->property("customerText").toString().contains(customer)) {
                out.append(card);
            }
        }
        return out;
    }
    // The card of the customer whose service is that one, or none.
    QQuickItem* cardOf(const QString& customer, const QString& service) const {
        for (QQuickItem* card : cardsOf(customer)) {
            if (card->property("serviceText").toString().contains(service, Qt::CaseInsensitive)) {
                return card;
            }
        }
        return nullptr;
    }
    static double centreX(QQuickItem* item) {
        return item->mapToScene(QPointF(item->width() / 2, 0)).x();
    }
    // Whether the card stands in the column under the staff member's heading, starting at
    // the time. The heading is looked up each time: the headings are made again when the
    // grid's width changes (the side panel opening or closing).
    bool standsAt(QQuickItem* card, const QString& staff, const QString& time) const {
        QQuickItem* heading = exactly(staff);
        return card && heading && std::abs(centreX(card) - centreX(heading)) < m_columnWidth / 2 &&
               card->property("timeText").toString().startsWith(time);
    }

    double m_columnWidth = 0;

    // Swipes the day grid up (over its "Anyone" lane, where a press picks no time) until
    // the top of the item stands inside the grid, then waits for the grid to come to rest.
    bool swipeUntilShown(QQuickItem* item) {
        QQuickItem* grid = waitItem(QStringLiteral("dayGrid"));
        QQuickItem* lane = exactly(QStringLiteral("Anyone"));
        if (!grid || !lane) {
            return false;
        }
        const QRectF view = grid->mapRectToScene(QRectF(0, 0, grid->width(), grid->height()));
        const int x = static_cast<int>(centreX(lane));
        for (int i = 0; i < 6; ++i) {
            double last = -1;
            QElapsedTimer still;
            waitUntil([&] {
                const double y = item->mapToScene(QPointF(0, 0)).y();
                if (y != last || !still.isValid()) {
                    last = y;
                    still.start();
                }
                return still.elapsed() >= 250;
            });
            if (last > view.top() && last + 40 < view.bottom()) {
                return true;
            }
            const QPoint from(x, static_cast<int>(view.bottom()) - 40);
            const QPoint to(x, static_cast<int>(view.top()) + 140);
            QTest::mousePress(&window(), Qt::LeftButton, {}, from);
            for (int step = 1; step <= 10; ++step) {
                QTest::mouseMove(&window(), from + (to - from) * step / 10, 16);
            }
            QTest::mouseRelease(&window(), Qt::LeftButton, {}, to, 300);
        }
        return false;
    }

    int requestsTo(const char* method, const QString& path, qsizetype from = 0) const {
        int n = 0;
        const QList<LocalRequest>& all = m_server->requests();
        for (qsizetype i = from; i < all.size(); ++i) {
            n += all[i].method == method && all[i].path == path;
        }
        return n;
    }
    int creates() const {
        return requestsTo("POST", QStringLiteral("/scheduling/v3/scheduling/appointments"));
    }

    // Another desk moves the customer's booking later by the minutes; the stand-in
    // announces the change the way the scheduling service does.
    void moveAtAnotherDesk(const QString& customer, int minutes) {
        RealtimePublisher announcer(m_server->store());
        const QJsonArray before = announcer.snapshot();
        AppointmentBook book(m_server->store());
        QJsonArray& items = book.items();
        for (qsizetype i = 0; i < items.size(); ++i) {
            QJsonObject item = items.at(i).toObject();
            const QString name = item.value(QStringLiteral("metadata"))
                                     .toObject()
                                     .value(QStringLiteral("customerName"))
                                     .toString();
            const auto from = book.start(item);
            const auto to = book.end(item);
            if (name != customer || !from || !to) {
                continue;
            }
            item.insert(QStringLiteral("fromDate"), book.wire(from->addSecs(minutes * 60)));
            item.insert(QStringLiteral("toDate"), book.wire(to->addSecs(minutes * 60)));
            items.replace(i, item);
        }
        announcer.publishChanges(before);
    }
};

// A walk-in at the tablet desk: the owner taps Mia's free 1 pm slot, adds the new
// customer from the booking form, books a manicure with Mia and a pedicure with Ava, and
// sees both cards at their times. Another desk moves the booking half an hour later;
// the calendar follows within seconds, without a reload.
TEST_F(WalkIn, ANewCustomersTwoServiceBookingAppearsInBothColumnsAndFollowsAnotherDesk) {
    start(kTablet);
    pointCloudAtStandIn();
    ASSERT_TRUE(signIn(QStringLiteral("owner@plumeo.test"), QStringLiteral("demo-owner")));
    ASSERT_TRUE(waitUntil([&] { return !cards().isEmpty(); }, 10000));
    QQuickItem* mia = waitShown(QStringLiteral("Mia"));
    QQuickItem* ava = waitShown(QStringLiteral("Ava"));
    ASSERT_TRUE(mia && ava);
    m_columnWidth = std::abs(centreX(ava) - centreX(mia));

    // Up the day to Mia's 1 pm slot: the hour's row starts at its label.
    QQuickItem* onePm = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (onePm = exactly(QStringLiteral("1 pm"))) != nullptr; }));
    ASSERT_TRUE(swipeUntilShown(onePm->parentItem()));
    const QPointF rowTop = onePm->parentItem()->mapToScene(QPointF(0, 0));
    QTest::mouseClick(&window(), Qt::LeftButton, {},
                      QPoint(static_cast<int>(centreX(mia)), static_cast<int>(rowTop.y()) + 12));
    ASSERT_NE(waitItem(QStringLiteral("createAppointmentScreen")), nullptr);
    EXPECT_EQ(waitItem(QStringLiteral("timeButtonText"))->property("text").toString(),
              QStringLiteral("01:00 PM"));

    // The new customer, from the plus of the customer field.
    ASSERT_TRUE(tapName(QStringLiteral("addCustomerPlus")));
    type(waitItem(QStringLiteral("customerNameField")), kCustomer);
    type(waitItem(QStringLiteral("customerPhoneField")), QStringLiteral("5125550199"));
    ASSERT_TRUE(tapName(QStringLiteral("customerSaveButton")));
    ASSERT_NE(waitShown(kCustomer), nullptr);

    // A manicure with Mia, then a pedicure carried over to Ava.
    ASSERT_TRUE(tapName(QStringLiteral("chooseServiceField")));
    ASSERT_TRUE(tapWhere([&] {
        return namedWith(QStringLiteral("selectionServiceRow"), QStringLiteral("Classic Manicure"));
    }));
    ASSERT_TRUE(tapName(QStringLiteral("addServiceButton")));
    ASSERT_TRUE(tapName(QStringLiteral("chooseServiceField")));
    ASSERT_TRUE(tapWhere([&] {
        return namedWith(QStringLiteral("selectionServiceRow"), QStringLiteral("Classic Pedicure"));
    }));
    ASSERT_TRUE(tapWhere([&]() -> QQuickItem* {
        QQuickItem* second = waitItem(QStringLiteral("serviceLine1"), 50);
        const QList<QQuickItem*> staff =
            second ? named(second, QStringLiteral("lineStaff")) : QList<QQuickItem*>{};
        return staff.isEmpty() ? nullptr : staff.first();
    }));
    ASSERT_TRUE(tapWhere(
        [&] { return namedWith(QStringLiteral("selectionStaffRow"), QStringLiteral("Ava")); }));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* second = waitItem(QStringLiteral("serviceLine1"), 50);
        const QList<QQuickItem*> staff =
            second ? named(second, QStringLiteral("lineStaffName")) : QList<QQuickItem*>{};
        return !staff.isEmpty() && staff.first()->property("text").toString() == "Ava";
    }));
    finalShot(QStringLiteral("walk_in_form_tablet"));

    ASSERT_TRUE(tapName(QStringLiteral("bookingSubmit")));
    ASSERT_TRUE(waitUntil([&] { return creates() == 1; }));
    ASSERT_TRUE(waitUntil(
        [&] {
            return standsAt(cardOf(kCustomer, QStringLiteral("Classic Manicure")),
                            QStringLiteral("Mia"), QStringLiteral("01:00 pm")) &&
                   standsAt(cardOf(kCustomer, QStringLiteral("Classic Pedicure")),
                            QStringLiteral("Ava"), QStringLiteral("01:30 pm"));
        },
        8000))
        << cards().join(QLatin1Char('\n')).toStdString();
    finalShot(QStringLiteral("walk_in_booked_tablet"));

    // Another desk moves it; no reload is asked for here.
    const qsizetype seen = m_server->requests().size();
    moveAtAnotherDesk(kCustomer, 30);
    ASSERT_TRUE(waitUntil(
        [&] {
            return standsAt(cardOf(kCustomer, QStringLiteral("Classic Manicure")),
                            QStringLiteral("Mia"), QStringLiteral("01:30 pm")) &&
                   standsAt(cardOf(kCustomer, QStringLiteral("Classic Pedicure")),
                            QStringLiteral("Ava"), QStringLiteral("02:00 pm"));
        },
        8000))
        << cards().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(creates(), 1);
    EXPECT_EQ(requestsTo("POST",
                         QStringLiteral("/scheduling/v3/scheduling/appointments/search-day"), seen),
              0)
        << "the day was read again";
    finalShot(QStringLiteral("walk_in_moved_tablet"));
}

// On a phone the same walk-in starts from a free slot of the day: the booking form opens
// over the calendar with its first service line, and the plus opens the new customer's
// form in place.
TEST_F(WalkIn, OnAPhoneTheBookingFormOpensWithTheNewCustomersForm) {
    start(kPhone);
    ASSERT_TRUE(signIn(QStringLiteral("owner@plumeo.test"), QStringLiteral("demo-owner")));
    ASSERT_TRUE(waitUntil([&] { return !cards().isEmpty(); }, 10000));
    QQuickItem* mia = waitShown(QStringLiteral("Mia"));
    QQuickItem* tenAm = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (tenAm = exactly(QStringLiteral("10 am"))) != nullptr; }));
    ASSERT_TRUE(mia && swipeUntilShown(tenAm->parentItem()));
    const QPointF rowTop = tenAm->parentItem()->mapToScene(QPointF(0, 0));
    QTest::mouseClick(&window(), Qt::LeftButton, {},
                      QPoint(static_cast<int>(centreX(mia)), static_cast<int>(rowTop.y()) + 12));

    ASSERT_NE(waitItem(QStringLiteral("createAppointmentScreen")), nullptr);
    EXPECT_EQ(waitItem(QStringLiteral("timeButtonText"))->property("text").toString(),
              QStringLiteral("10:00 AM"));
    ASSERT_NE(waitItem(QStringLiteral("chooseServiceField")), nullptr);
    ASSERT_TRUE(tapName(QStringLiteral("addCustomerPlus")));
    type(waitItem(QStringLiteral("customerNameField")), kCustomer);
    ASSERT_NE(waitItem(QStringLiteral("customerSaveButton")), nullptr);
    finalShot(QStringLiteral("walk_in_form_phone"));
}

}  // namespace
