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
    QQuickItem* card(const QString& customer) const {
        for (QQuickItem* c : cardItems()) {
            if (c->property("customerText").toString().contains(customer)) {
                return c;
            }
        }
        return nullptr;
    }

    // Signs in as the owner and taps the staff member's free slot, a number of quarter
    // hours after Sophia Johnson's 09:00 card in Mia's column; the booking form opens at
    // that time.
    void openFormAt(const QString& staff, int quarters, const QString& time) {
        ASSERT_TRUE(signIn(QStringLiteral("owner@plumeo.test"), QStringLiteral("demo-owner")));
        ASSERT_TRUE(waitUntil([&] { return card(QStringLiteral("Sophia")) != nullptr; }, 10000));
        QQuickItem* header = waitShown(staff);
        ASSERT_NE(header, nullptr);
        pause();  // the grid settles after its first load
        m_before = bookingsOf(QStringLiteral("cust-2")).size();
        m_staff = staff;
        m_time = time;
        m_slot =
            QPointF(header->mapToScene(QPointF(header->width() / 2, 0)).x(),
                    card(QStringLiteral("Sophia"))->mapToScene(QPointF(0, 8)).y() + quarters * 25);
        QTest::mouseClick(&window(), Qt::LeftButton, {}, m_slot.toPoint());
        ASSERT_NE(waitItem(QStringLiteral("createAppointmentScreen")), nullptr);
        ASSERT_TRUE(waitUntil([&] { return textOf(QStringLiteral("timeButtonText")) == time; }));
    }

    // Chooses Isabella Williams and a classic manicure, and types a note.
    void fillForm() {
        ASSERT_TRUE(tapName(QStringLiteral("chooseCustomerField")));
        type(waitItem(QStringLiteral("selectionSearch")), QStringLiteral("Isabella"));
        ASSERT_TRUE(tapWhere([&] {
            return named(QStringLiteral("selectionCustomerRow"), QStringLiteral("Isabella"));
        }));
        ASSERT_TRUE(
            waitUntil([&] { return !shown(QStringLiteral("Isabella Williams")).isEmpty(); }));
        pause();
        ASSERT_TRUE(tapName(QStringLiteral("chooseServiceField")));
        ASSERT_TRUE(tapWhere([&] {
            return named(QStringLiteral("selectionServiceRow"), QStringLiteral("Classic Manicure"));
        }));
        ASSERT_TRUE(waitUntil(
            [&] { return textOf(QStringLiteral("lineServiceName")) == "Classic Manicure"; }));
        EXPECT_EQ(textOf(QStringLiteral("lineStaffName")), m_staff);
        pause();
        type(waitItem(QStringLiteral("bookingNote")), QStringLiteral("Light pink, short nails"));
    }

    // The form as the user left it, and nothing stored.
    void expectFormKept() {
        EXPECT_NE(waitItem(QStringLiteral("createAppointmentScreen"), 300), nullptr);
        EXPECT_FALSE(shown(QStringLiteral("Isabella Williams")).isEmpty());
        EXPECT_EQ(textOf(QStringLiteral("timeButtonText")), m_time);
        EXPECT_EQ(textOf(QStringLiteral("lineServiceName")), QStringLiteral("Classic Manicure"));
        EXPECT_FALSE(shown(QStringLiteral("Light pink, short nails")).isEmpty());
        EXPECT_EQ(bookingsOf(QStringLiteral("cust-2")).size(), m_before);
    }

    // The next save of a booking fails at the server, before anything is stored.
    FailureRule failingSave() const {
        FailureRule rule;
        rule.method = "POST";
        rule.pathPrefix = kAppointments;
        rule.exactPath = true;
        rule.skipRoute = true;
        return rule;
    }

    // The user saves and the server answers 500: the notice says so.
    void saveAnsweredWith500() {
        FailureRule broken = failingSave();
        broken.status = 500;
        m_server->failures().add(broken);
        ASSERT_NO_FATAL_FAILURE(tapSubmit());
        EXPECT_EQ(
            dialogMessage(5000),
            QStringLiteral("The server is temporarily unavailable. Please try again shortly."));
    }

    void tapSubmit() {
        pause();
        ASSERT_TRUE(tapName(QStringLiteral("bookingSubmit")));
    }

    void dismissNotice() {
        ASSERT_TRUE(tapName(QStringLiteral("okDialogOk")));
        ASSERT_TRUE(waitUntil([&] { return waitItem(QStringLiteral("okDialog"), 50) == nullptr; }));
    }

    // The last save is stored once, and its card stands in the tapped slot once the form
    // has closed; the user saw one notice per failure.
    void expectBookedOnce(int notices) {
        EXPECT_NE(waitShown(QStringLiteral("Created appointment successfully")), nullptr);
        ASSERT_TRUE(waitUntil(
            [&] { return waitItem(QStringLiteral("createAppointmentScreen"), 50) == nullptr; }));
        EXPECT_EQ(bookingsOf(QStringLiteral("cust-2")).size(), m_before + 1);
        EXPECT_TRUE(waitUntil([&] {
            QQuickItem* booked = card(QStringLiteral("Isabella"));
            if (!booked) {
                return false;
            }
            const QPointF at = booked->mapToScene(QPointF(booked->width() / 2, 8));
            return std::abs(at.x() - m_slot.x()) < 60 && std::abs(at.y() - m_slot.y()) < 12;
        }));
        // The pickers' dialogs carry no message.
        QStringList shownNotices = m_dialogs;
        shownNotices.removeAll(QString());
        EXPECT_EQ(shownNotices.size(), notices)
            << shownNotices.join(QStringLiteral(" / ")).toStdString();
    }

    qsizetype m_before = 0;
    QPointF m_slot;
    QString m_staff;
    QString m_time;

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
// happened and keeps what was entered, and nothing is stored. The third save succeeds:
// the booking is stored once and stands in Ava's column.
TEST_F(Faults, AFailedAndATimedOutSaveKeepTheFormAndTheRetryBooksOnce) {
    m_settings.insert(QStringLiteral("http/receiveTimeoutMs"), QStringLiteral("3000"));
    start(kTablet);
    ASSERT_NO_FATAL_FAILURE(openFormAt(QStringLiteral("Ava"), 0, QStringLiteral("09:00 AM")));
    ASSERT_NO_FATAL_FAILURE(fillForm());

    ASSERT_NO_FATAL_FAILURE(saveAnsweredWith500());
    EXPECT_NE(waitShown(QStringLiteral("Something went wrong, please try again!")), nullptr);
    EXPECT_EQ(creates(), 1);
    expectFormKept();
    finalShot(QStringLiteral("save_failed_tablet"));
    ASSERT_NO_FATAL_FAILURE(dismissNotice());

    // No answer in time; a tap while the save waits sends nothing more.
    FailureRule slow = failingSave();
    slow.delayMs = 8000;
    m_server->failures().add(slow);
    ASSERT_NO_FATAL_FAILURE(tapSubmit());
    ASSERT_TRUE(waitUntil([&] { return creates() == 2; }));
    pause();
    QQuickItem* submit = waitItem(QStringLiteral("bookingSubmit"));
    QTest::mouseClick(
        &window(), Qt::LeftButton, {},
        submit->mapToScene(QPointF(submit->width() / 2, submit->height() / 2)).toPoint());
    EXPECT_EQ(dialogMessage(7000),
              QStringLiteral("The request timed out. Please check your connection and try again."));
    EXPECT_EQ(creates(), 2);
    expectFormKept();
    finalShot(QStringLiteral("save_timed_out_tablet"));
    ASSERT_NO_FATAL_FAILURE(dismissNotice());

    ASSERT_NO_FATAL_FAILURE(tapSubmit());
    ASSERT_NO_FATAL_FAILURE(expectBookedOnce(2));
    EXPECT_EQ(creates(), 3);
    finalShot(QStringLiteral("save_retried_tablet"));
}

// On a phone the booking form is a sheet over the calendar (here from Mia's free 10:15
// slot): a failed save leaves the sheet open with what was entered; the retry closes it
// and the booking shows in Mia's column.
TEST_F(Faults, OnAPhoneAFailedSaveKeepsTheSheetAndTheRetryBooksOnce) {
    start(kPhone);
    ASSERT_NO_FATAL_FAILURE(openFormAt(QStringLiteral("Mia"), 5, QStringLiteral("10:15 AM")));
    ASSERT_NO_FATAL_FAILURE(fillForm());

    ASSERT_NO_FATAL_FAILURE(saveAnsweredWith500());
    expectFormKept();
    finalShot(QStringLiteral("save_failed_phone"));
    ASSERT_NO_FATAL_FAILURE(dismissNotice());

    ASSERT_NO_FATAL_FAILURE(tapSubmit());
    ASSERT_NO_FATAL_FAILURE(expectBookedOnce(1));
    EXPECT_EQ(creates(), 2);
    finalShot(QStringLiteral("save_retried_phone"));
}

}  // namespace
