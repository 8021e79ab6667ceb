#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <functional>

#include "journey_app.h"
#include "routes/app_navigator.h"
#include "support/wait_until.h"

namespace {

const QString kAppointments = QStringLiteral("/scheduling/v3/scheduling/appointments");

class Faults : public JourneyApp {
protected:
    int sent(const QByteArray& method, const QString& path) const {
        int n = 0;
        for (const LocalRequest& r : m_server->requests()) {
            n += r.method == method && r.path.endsWith(path) ? 1 : 0;
        }
        return n;
    }
    int creates() const {
        int n = 0;
        for (const LocalRequest& r : m_server->requests()) {
            n += r.method == "POST" && r.path == kAppointments ? 1 : 0;
        }
        return n;
    }
    // The stand-in's stored bookings of a customer.
    QList<QJsonObject> bookingsOf(const QString& customerId) const {
        QList<QJsonObject> out;
        for (const QJsonValue& v : m_server->store().collection(QStringLiteral("appointments"))) {
            if (v.toObject().value(QStringLiteral("customerId")).toString() == customerId) {
                out.append(v.toObject());
            }
        }
        return out;
    }
    // The visible item of that object name whose text contains the text.
    QQuickItem* named(const QString& objectName, const QString& text) {
        QQuickItem* found = nullptr;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (found || !item->isVisible() || item->opacity() <= 0) {
                return;
            }
            if (item->objectName() == objectName && item->width() > 0) {
                bool match = item->property("text").toString().contains(text);
                std::function<void(QQuickItem*)> texts = [&](QQuickItem* child) {
                    match = match || child->property("text").toString().contains(text);
                    for (QQuickItem* c : child->childItems()) {
                        texts(c);
                    }
                };
                texts(item);
                if (match) {
                    found = item;
                    return;
                }
            }
            for (QQuickItem* child : item->childItems()) {
                walk(child);
            }
        };
        walk(window().contentItem());
        return found;
    }
    QString textOf(const QString& objectName) {
        QQuickItem* item = waitItem(objectName, 1000);
        return item ? item->property("text").toString() : QString();
    }
    // The message of the OK dialog once one shows.
    QString dialogMessage(int timeoutMs) {
        QQuickItem* message = waitItem(QStringLiteral("okDialogMessage"), timeoutMs);
        return message ? message->property("text").toString() : QString();
    }
    // The user's taps leave a double-click interval between them.
    void pause() {
        waitUntil([] { return false; }, 450);
    }
};

// The access token runs out while the owner moves to the next day: the next day's read is
// refused with 401, the session is refreshed and the read repeated, and the owner simply
// sees the next day's bookings, still signed in.
TEST_F(Faults, AnExpiredTokenIsRefreshedWithoutTheUserNoticing) {
    start(kTablet);
    ASSERT_TRUE(signIn(QStringLiteral("owner@plumeo.test"), QStringLiteral("demo-owner")));
    ASSERT_TRUE(waitUntil([&] { return !cards().isEmpty(); }, 10000));
    const QStringList today = cards();
    const int refreshes = sent("POST", QStringLiteral("/auth/refresh-token"));

    FailureRule expired;
    expired.method = "POST";
    expired.pathPrefix = QStringLiteral("/scheduling/v3/scheduling/appointments/search-day");
    expired.status = 401;
    m_server->failures().add(expired);

    const QString tomorrow = QStringLiteral("day_") + m_day.addDays(1).toString(Qt::ISODate);
    ASSERT_TRUE(tapName(tomorrow));
    ASSERT_TRUE(waitUntil([&] { return !cards().isEmpty() && cards() != today; }, 10000));
    EXPECT_GT(sent("POST", QStringLiteral("/auth/refresh-token")), refreshes);
    EXPECT_EQ(navigator().currentRouteName(), QStringLiteral("/mainShell"));
    EXPECT_EQ(waitItem(QStringLiteral("okDialogMessage"), 300), nullptr);
    finalShot(QStringLiteral("token_refreshed_tablet"));
}

// The owner books Isabella Williams with Ava at 09:00 from the free slot. The first save
// is answered with 500 and the second never in time: each time the screen says what
// happened and keeps what was entered, and nothing is stored. The third save succeeds
// and the booking is stored once and stands in Ava's column.
TEST_F(Faults, AFailedAndATimedOutSaveKeepTheFormAndTheRetryBooksOnce) {
    m_settings.insert(QStringLiteral("http/receiveTimeoutMs"), QStringLiteral("3000"));
    start(kTablet);
    ASSERT_TRUE(signIn(QStringLiteral("owner@plumeo.test"), QStringLiteral("demo-owner")));
    const auto sophia = [&]() -> QQuickItem* {
        for (QQuickItem* c : cardItems()) {
            if (c->property("customerText").toString().contains(QStringLiteral("Sophia"))) {
                return c;
            }
        }
        return nullptr;
    };
    ASSERT_TRUE(waitUntil([&] { return sophia() != nullptr; }, 10000));
    QQuickItem* ava = waitShown(QStringLiteral("Ava"));
    ASSERT_NE(ava, nullptr);
    pause();  // the grid settles after its first load
    const QList<QJsonObject> before = bookingsOf(QStringLiteral("cust-2"));

    // Ava's 09:00 slot is free, level with Sophia Johnson's 09:00 card in Mia's column.
    const QPointF avaAt = ava->mapToScene(QPointF(ava->width() / 2, 0));
    const QPointF rowAt = sophia()->mapToScene(QPointF(0, 8));
    QTest::mouseClick(&window(), Qt::LeftButton, {}, QPoint(int(avaAt.x()), int(rowAt.y())));
    ASSERT_NE(waitItem(QStringLiteral("createAppointmentScreen")), nullptr);
    ASSERT_TRUE(waitUntil([&] { return textOf(QStringLiteral("timeButtonText")) == "09:00 AM"; }));

    ASSERT_TRUE(tapName(QStringLiteral("chooseCustomerField")));
    type(waitItem(QStringLiteral("selectionSearch")), QStringLiteral("Isabella"));
    ASSERT_TRUE(tapWhere(
        [&] { return named(QStringLiteral("selectionCustomerRow"), QStringLiteral("Isabella")); }));
    ASSERT_TRUE(waitUntil([&] { return !shown(QStringLiteral("Isabella Williams")).isEmpty(); }));
    pause();
    finalShot("dbg1");
    for (const LocalRequest& r : m_server->requests())
        qInfo().noquote() << "REQ" << r.method << r.path << r.body.left(200);
    ASSERT_TRUE(tapName(QStringLiteral("chooseServiceField")));
    ASSERT_TRUE(tapWhere([&] {
        return named(QStringLiteral("selectionServiceRow"), QStringLiteral("Classic Manicure"));
    }));
    ASSERT_TRUE(
        waitUntil([&] { return textOf(QStringLiteral("lineServiceName")) == "Classic Manicure"; }));
    EXPECT_EQ(textOf(QStringLiteral("lineStaffName")), QStringLiteral("Ava"));
    pause();
    type(waitItem(QStringLiteral("bookingNote")), QStringLiteral("Light pink, short nails"));

    // The form as the user left it, after each failure.
    const auto formKept = [&] {
        EXPECT_NE(waitItem(QStringLiteral("createAppointmentScreen"), 300), nullptr);
        EXPECT_FALSE(shown(QStringLiteral("Isabella Williams")).isEmpty());
        EXPECT_EQ(textOf(QStringLiteral("timeButtonText")), QStringLiteral("09:00 AM"));
        EXPECT_EQ(textOf(QStringLiteral("lineServiceName")), QStringLiteral("Classic Manicure"));
        EXPECT_FALSE(shown(QStringLiteral("Light pink, short nails")).isEmpty());
        EXPECT_EQ(bookingsOf(QStringLiteral("cust-2")).size(), before.size());
    };

    // The server fails the first save.
    FailureRule broken;
    broken.method = "POST";
    broken.pathPrefix = kAppointments;
    broken.exactPath = true;
    broken.status = 500;
    broken.skipRoute = true;
    m_server->failures().add(broken);
    pause();
    ASSERT_TRUE(tapName(QStringLiteral("bookingSubmit")));
    EXPECT_EQ(dialogMessage(5000),
              QStringLiteral("The server is temporarily unavailable. Please try again shortly."));
    EXPECT_NE(waitShown(QStringLiteral("Something went wrong, please try again!")), nullptr);
    EXPECT_EQ(creates(), 1);
    formKept();
    finalShot(QStringLiteral("save_failed_tablet"));
    ASSERT_TRUE(tapName(QStringLiteral("okDialogOk")));
    ASSERT_TRUE(waitUntil([&] { return waitItem(QStringLiteral("okDialog"), 50) == nullptr; }));

    // The second save gets no answer in time; a tap while it waits sends nothing more.
    FailureRule slow = broken;
    slow.status = 0;
    slow.delayMs = 8000;
    m_server->failures().add(slow);
    pause();
    ASSERT_TRUE(tapName(QStringLiteral("bookingSubmit")));
    ASSERT_TRUE(waitUntil([&] { return creates() == 2; }));
    pause();
    QQuickItem* submit = waitItem(QStringLiteral("bookingSubmit"));
    QTest::mouseClick(
        &window(), Qt::LeftButton, {},
        submit->mapToScene(QPointF(submit->width() / 2, submit->height() / 2)).toPoint());
    EXPECT_EQ(dialogMessage(7000),
              QStringLiteral("The request timed out. Please check your connection and try again."));
    EXPECT_EQ(creates(), 2);
    formKept();
    finalShot(QStringLiteral("save_timed_out_tablet"));
    ASSERT_TRUE(tapName(QStringLiteral("okDialogOk")));
    ASSERT_TRUE(waitUntil([&] { return waitItem(QStringLiteral("okDialog"), 50) == nullptr; }));

    // The retry books the appointment, once.
    pause();
    ASSERT_TRUE(tapName(QStringLiteral("bookingSubmit")));
    EXPECT_NE(waitShown(QStringLiteral("Created appointment successfully")), nullptr);
    EXPECT_EQ(creates(), 3);
    const QList<QJsonObject> after = bookingsOf(QStringLiteral("cust-2"));
    ASSERT_TRUE(waitUntil(
        [&] { return waitItem(QStringLiteral("createAppointmentScreen"), 50) == nullptr; }));
    ASSERT_EQ(after.size(), before.size() + 1);
    ASSERT_TRUE(waitUntil([&] {
        for (QQuickItem* c : cardItems()) {
            const QPointF at = c->mapToScene(QPointF(c->width() / 2, 0));
            if (c->property("customerText").toString().contains(QStringLiteral("Isabella")) &&
                std::abs(at.x() - avaAt.x()) < 60 && std::abs(at.y() - rowAt.y()) < 12) {
                return true;
            }
        }
        return false;
    })) <<
        [&] {
            finalShot("dbg2");
            QString o;
            for (QQuickItem* c : cardItems()) {
                const QPointF at = c->mapToScene(QPointF(c->width() / 2, 0));
                o += c->property("customerText").toString() +
                     QString(" %1,%2; ").arg(at.x()).arg(at.y());
            }
            return o.toStdString() +
                   QString(" ava %1 row %2").arg(avaAt.x()).arg(rowAt.y()).toStdString();
        }();
    // One notice per failure (the pickers' dialogs carry no message).
    QStringList notices = m_dialogs;
    notices.removeAll(QString());
    EXPECT_EQ(notices.size(), 2) << notices.join(QStringLiteral(" / ")).toStdString();
    finalShot(QStringLiteral("save_retried_tablet"));
}

}  // namespace
