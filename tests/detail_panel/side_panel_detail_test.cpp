/*
 * Drives the running app through its calendar and checks what the side panel shows after a card is
 * tapped. The fixture pins the demo clock, seeds the store with an extra booking, opens the grid
 * and sends mouse clicks to items it finds by walking the visible scene. Each test keeps that
 * order: seed and start, open the grid, tap, then read item properties. Clicks are spaced by more
 * than the double-click interval, and widths are compared with a window fixed at 1280 by 800.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QStyleHints>
#include <QTest>

#include "local_store.h"
#include "screens/appointment_list/widgets/calendar_tab_scope.h"
#include "support/demo_clock.h"
#include "support/qml_finder.h"
#include "support/running_app_fixture.h"
#include "support/wait_until.h"

namespace {

// The owner's calendar on a tablet, on a working Wednesday, where Sophia Johnson has a
// second booking of her own that day with another member of staff.
class SidePanelDetail : public CustomerApp {
protected:
    // The demo day with one more booking of cust-1 (her first is Dip Powder at 09:00).
    void startWithSecondBooking() {
        // The lambda captures this copy of the date by value, so seeding does not reach back into
        // the fixture.
        const QDate day = m_day;
        start(QStringLiteral("Admin"), QSize(1280, 800), [day](LocalStore& store) {
            store = LocalStore::demo(day);
            QJsonArray& all = store.collection(QStringLiteral("appointments"));
            QJsonObject second;
            // Fields not overwritten below keep the values of apt-37, which makes the new record
            // complete. The append waits until the loop is over because growing the array would
            // disturb the iteration.
            for (const QJsonValue& v : all) {
                if (v.toObject().value(QStringLiteral("id")).toString() == "apt-37") {
                    second = v.toObject();
                }
            }
            // A fatal assertion returns from the lambda only: without apt-37 nothing is appended.
            ASSERT_FALSE(second.isEmpty());
            // Swapping just the time part keeps the date and whatever follows the time. A booking
            // from 09:00 to 10:00 becomes 10:00 to 10:30, which agrees with the productTime of 30
            // below.
            const auto at = [](QString wire, const char* from, const char* to) {
                return wire.replace(QLatin1String(from), QLatin1String(to));
            };
            second.insert("id", "apt-panel-2");
            second.insert("appointmentId", "grp-panel-2");
            second.insert("status", "CONFIRMED");
            second.insert("providerId", "user-staff-2");
            second.insert("fromDate",
                          at(second.value("fromDate").toString(), "T09:00:00", "T10:00:00"));
            second.insert("toDate",
                          at(second.value("toDate").toString(), "T10:00:00", "T10:30:00"));
            // toObject() gives a copy, so the edited metadata has to be inserted back. The staff
            // member is set here and at the top level so that the two agree.
            QJsonObject meta = second.value("metadata").toObject();
            meta.insert("productId", "svc-3");
            meta.insert("productName", "French Manicure");
            meta.insert("productTime", 30.0);
            meta.insert("productCost", 35.0);
            meta.insert("providerId", "user-staff-2");
            meta.insert("providerName", "Ava");
            second.insert("providerName", "Ava");
            second.insert("metadata", meta);
            all.append(second);
        });
        window().showNormal();
        // A resize may take effect after the call returns, and the width checks count on 1280, so
        // the size is awaited here.
        window().resize(QSize(1280, 800));
        ASSERT_TRUE(waitUntil([&] { return window().size() == QSize(1280, 800); }));
    }

    CalendarTabScope* openGrid() {
        openShell();
        QQuickItem* page = waitItem(QStringLiteral("AppointmentListPage"), 10000);
        CalendarTabScope* scope = nullptr;
        // The scope is looked up anew on each poll because it may appear later than the page. The
        // result of the wait is dropped; the return line checks the state again and gives null for
        // a missing page, a missing scope or content other than the grid.
        waitUntil(
            [&] {
                scope = page ? page->findChild<CalendarTabScope*>() : nullptr;
                return scope && scope->content() == QStringLiteral("grid");
            },
            10000);
        return scope && scope->content() == QStringLiteral("grid") ? scope : nullptr;
    }

    // The booking card showing both texts, once it stands still.
    bool tapCard(const QString& service, const QString& customer) {
        // Outlasts the double-click interval, so that this press cannot pair with an earlier one.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 20);
        QPointF last(-1e9, -1e9);
        QElapsedTimer still;
        QPointF centre;
        const bool ready = waitUntil(
            [&] {
                QQuickItem* card = findCard(window().contentItem(), service, customer);
                if (!card) {
                    return false;
                }
                const QPointF topLeft = card->mapToScene(QPointF(0, 0));
                // A changed position restarts the timer: a card that moves after 200 ms must then
                // rest for another full 250 ms. The far-off start value makes the first sighting
                // count as a move.
                if (topLeft != last || !still.isValid()) {
                    last = topLeft;
                    still.start();
                }
                centre = card->mapToScene(QPointF(card->width() / 2, card->height() / 2));
                return still.elapsed() >= 250;
            },
            8000);
        if (ready) {
            QTest::mouseClick(&window(), Qt::LeftButton, {}, centre.toPoint());
        }
        return ready;
    }

    // Depth-first search that tests an item before its children and returns the first match. An
    // invisible item rules out its whole branch. The service comparison ignores case, the customer
    // comparison does not.
    static QQuickItem* findCard(QQuickItem* item, const QString& service, const QString& customer) {
        if (!item->isVisible()) {
            return nullptr;
        }
        if (item->width() > 0 &&
            item->property("serviceText").toString().contains(service, Qt::CaseInsensitive) &&
            item->property("customerText").toString().contains(customer)) {
            return item;
        }
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = findCard(child, service, customer)) {
                return found;
            }
        }
        return nullptr;
    }

    // The names of the service entries listed under the main one.
    QStringList extraNames() const {
        // Entries that exist but are hidden are skipped, so a collapsed list reads as empty.
        QStringList out;
        for (QQuickItem* entry : findItems(&window(), QStringLiteral("detailExtraEntry"))) {
            if (entry->isVisible()) {
                out.append(entry->property("entry").toMap().value("name").toString());
            }
        }
        return out;
    }

    // Must stay above m_day: members are initialised in declaration order, and the day is read
    // from this clock.
    const PinnedDemoClock m_clock{comingWednesday()};
    const QDate m_day = m_clock.day();
};

TEST_F(SidePanelDetail, TheCustomersOtherBookingOfTheDayShowsAfterTheDoubleChevron) {
    startWithSecondBooking();
    ASSERT_NE(openGrid(), nullptr);

    ASSERT_TRUE(tapCard(QStringLiteral("Dip Powder"), QStringLiteral("Sophia Johnson")));
    QQuickItem* panel = waitItem(QStringLiteral("calendarSidePanel"));
    ASSERT_NE(panel, nullptr);
    QQuickItem* main = waitItem(QStringLiteral("detailMainEntry"), 8000);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->property("entry").toMap().value("name").toString(), "Dip Powder");
    // The detail is the side panel's, not a sheet over the calendar.
    EXPECT_TRUE(panel->isAncestorOf(main));

    QQuickItem* more = waitItem(QStringLiteral("detailExpandExtras"));
    ASSERT_NE(more, nullptr);
    EXPECT_TRUE(extraNames().isEmpty());
    // The tap on the card was a click too; without this pause the two could count as a double
    // click.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 20);
    clickItem(more);
    ASSERT_TRUE(waitUntil([&] { return !extraNames().isEmpty(); }));
    // Only the other booking: the tapped one is not listed again.
    EXPECT_EQ(extraNames(), QStringList{QStringLiteral("French Manicure")});
    EXPECT_FALSE(more->isVisible());
    savePng(QStringLiteral("detail_panel_other_booking"));
}

TEST_F(SidePanelDetail, ThePanelTakesItsWidthOnlyWhileItShowsSomething) {
    startWithSecondBooking();
    ASSERT_NE(openGrid(), nullptr);
    QQuickItem* content = waitItem(QStringLiteral("calendarContent"));
    // Hidden while nothing is selected.
    QQuickItem* panel = findItem(&window(), QStringLiteral("calendarSidePanel"));
    ASSERT_NE(content, nullptr);
    ASSERT_NE(panel, nullptr);
    // Nothing selected: the grid has the whole width.
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(content->width(), 1280);

    ASSERT_TRUE(tapCard(QStringLiteral("Dip Powder"), QStringLiteral("Sophia Johnson")));
    ASSERT_TRUE(waitUntil([&] { return panel->isVisible(); }));
    // The grid gives up one pixel more than the panel's own 350, which leaves it 929.
    EXPECT_EQ(content->width(), 1280 - 351);
    EXPECT_EQ(panel->width(), 350);
}

// A tapped blocked time opens its own form in the panel, for a change or a delete; its
// "CANCEL" closes the panel.
TEST_F(SidePanelDetail, ABlockedTimeOpensItsFormInThePanel) {
    startWithSecondBooking();
    ASSERT_NE(openGrid(), nullptr);
    // A null service text is contained in any string, so the customer text alone picks the card.
    ASSERT_TRUE(tapCard(QString(), QStringLiteral("Blocked time")));
    QQuickItem* panel = waitItem(QStringLiteral("calendarSidePanel"));
    ASSERT_NE(panel, nullptr);
    QQuickItem* form = waitItem(QStringLiteral("createBlockTimeScreen"), 8000);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(panel->isAncestorOf(form));
    QQuickItem* remove = waitItem(QStringLiteral("blockDelete"));
    ASSERT_NE(remove, nullptr);
    EXPECT_TRUE(remove->isVisible());
    QQuickItem* note = waitItem(QStringLiteral("blockNote"));
    ASSERT_NE(note, nullptr);
    // The note shows that the form was filled from the tapped block rather than opened blank.
    EXPECT_EQ(note->property("text").toString(), QStringLiteral("Lunch"));

    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 20);
    clickItem(waitItem(QStringLiteral("appHeaderCancel")));
    EXPECT_TRUE(waitUntil([&] { return !panel->isVisible(); }));
}

}  // namespace
