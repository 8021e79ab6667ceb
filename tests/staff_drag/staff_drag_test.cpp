/*
 * Plays drags, taps and swipes on a staff member's three-day calendar and follows them from the
 * mouse down to the PUT the server receives. The fixture pins the clock, seeds the server's
 * bookings and signs a member in; load() then builds the window, waits for the cards and scrolls
 * to a known row, which the tests need before they take coordinates. A slot is 25 pixels and 15
 * minutes, counted from 06:00, so slot 34 is 06:00 plus 510 minutes, 14:30. A dropped card opens a
 * dialog, and the move is sent once that is confirmed.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QTimeZone>

#include "constants/data_constants.h"
#include "core/events/appointment_events.h"
#include "core/events/event_bus.h"
#include "core/storage/preference_keys.h"
#include "local_store.h"
#include "screens/appointment/cubit/pick_time_to_creating_apt_cubit.h"
#include "screens/appointment/cubit/timeslots_cubit.h"
#include "screens/appointment_list/cubits/appointment_list_cubit.h"
#include "screens/appointment_list/cubits/modify_apt_cubit.h"
#include "screens/appointment_list/repositories/staff_repo.h"
#include "screens/appointment_list/widgets/calendar_tab_scope.h"
#include "screens/appointment_list/widgets/day_grid_gestures.h"
#include "screens/appointment_list/widgets/staff_drag_model.h"
#include "screens/appointment_list/widgets/staff_pager_model.h"
#include "support/model_tester.h"
#include "support/page_fixture.h"
#include "support/qml_finder.h"
#include "support/wait_until.h"
#include "utils/app_clock.h"

namespace {

// A Wednesday; the device clock stands at 08:00 in the shop's zone.
const QDate kDay(2030, 6, 5);
// Expected times are built in this zone, not the machine's, so they name the same instants
// wherever the tests run.
const QTimeZone kShopZone("America/Chicago");

// The calendar tab's staff days, under the dialog layer.
const WindowLayers kLayers{.content = R"(
        CalendarTabScope { id: scope }
        StaffThreeDayView { id: view; anchors.fill: parent; pager: scope.pager; grid: scope.grid })",
                           .dialogBackdrop = "view"};

// The staff side's three days on a phone window over the stand-in's demo shop, signed in
// as Mia (a staff member): Tuesday, Wednesday and Thursday on the page shown.
class StaffDrag : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        // toLocalTime() changes how the moment is written, not the moment itself: it stays 08:00
        // in Chicago on a machine in another zone.
        AppClock::setSource([] { return QDateTime(kDay, QTime(8, 0), kShopZone).toLocalTime(); });
        useDemoDay();
        prefs()->setString(QStringLiteral("shopId"), QStringLiteral("shop-demo-1"));
        signInAs(QStringLiteral("user-staff-1"));
        StaffRepo::ins().clearCache();
    }
    void TearDown() override {
        // The tester watches the pager that belongs to the window's scope, so it goes before the
        // window does.
        m_pagerChecked.reset();
        closeWindow();
        DataConstants::clear();
        AppClock::setSource({});
        StaffRepo::ins().clearCache();
        PageFixture::TearDown();
    }
    // Replaces the whole collection, so a booking that an earlier case moved is back in its first
    // place.
    void useDemoDay() {
        m_server->store().collection(QStringLiteral("appointments")) =
            LocalStore::demo(kDay).collection(QStringLiteral("appointments"));
    }
    void signInAs(const QString& staffId) {
        DataConstants::role = QStringLiteral("Staff");
        prefs()->setString(PrefKeys::staffId, staffId);
    }

    // Returns void because gtest's fatal assertions need that. The waits go from the outside in:
    // the staff content, then the cards, then the first scroll.
    void load() {
        ASSERT_TRUE(loadWindow(rootDocument(kLayers), QSize(390, 844)));
        m_scope = m_window->findChild<CalendarTabScope*>();
        ASSERT_NE(m_scope, nullptr);
        m_pagerChecked = std::make_unique<ModelTester>(m_scope->pager());
        ASSERT_TRUE(waitUntil([this] { return m_scope->content() == QStringLiteral("staff"); }));
        // Mia's Wednesday card at 14:30 is on the page shown.
        ASSERT_TRUE(waitUntil([this] { return pageCards(1).contains(QStringLiteral("apt-39")); }));
        m_body = find(QStringLiteral("staffBody"));
        ASSERT_NE(m_body, nullptr);
        // After the view's own first scroll to the working hours.
        ASSERT_TRUE(waitUntil([this] { return m_scope->grid()->openingY() >= 0; }));
        // If this ran before the view's own opening scroll, that scroll would overwrite it and the
        // slots used by the tests could lie outside the window.
        m_body->setProperty("contentY", 12 * 25);  // 09:00 at the top
        QCoreApplication::processEvents();
    }

    StaffPagerModel& pager() const { return *m_scope->pager(); }
    DayGridGestures& gestures() const { return *pager().drag()->gestures(); }
    // "columnId|aptId" of a page's cards.
    QString pageCards(int page) const {
        QStringList ids;
        for (const StaffPageCard& c : pager().cardsOf(page)) {
            ids.append(c.columnId + QLatin1Char('|') + c.aptId);
        }
        return ids.join(QLatin1Char(' '));
    }
    // The page delegate shown.
    QQuickItem* shownPage() const {
        // The list's content item may hold neighbouring pages too, so the delegate is picked by
        // its index. The result is null while the pager or that delegate doesn't exist.
        QQuickItem* list = find(QStringLiteral("staffPager"));
        const auto content = list ? list->property("contentItem").value<QQuickItem*>() : nullptr;
        if (!content) {
            return nullptr;
        }
        for (QQuickItem* child : content->childItems()) {
            if (child->property("index").toInt() == pager().position()) {
                return child;
            }
        }
        return nullptr;
    }
    // The window point in the middle of a day column's slot on the page shown.
    QPoint at(int column, int slot) const {
        // For column 2, slot 16 this is x = 2.5 column widths and y = 16 * 25 + 12 = 412 on the
        // page, then mapped to the window. Take the point afresh after a scroll or a page turn. A
        // page must be shown, as the result of shownPage() is used unchecked.
        const double w = pager().columnWidth();
        return shownPage()->mapToScene(QPointF(column * w + w / 2, slot * 25 + 12)).toPoint();
    }
    // Eight even steps, the last exactly on the target. Events are handled after each one, so the
    // drag sees the places in between and not a single jump.
    void dragTo(QPoint from, QPoint to) {
        for (int i = 1; i <= 8; ++i) {
            QTest::mouseMove(m_window, from + (to - from) * i / 8);
            QCoreApplication::processEvents();
        }
    }
    // Waits out the double-click interval, so the next press isn't taken as the second half of a
    // double click.
    void pause() { spinFor(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 20); }
    bool lifted() const { return m_scope->slots().state().selectedApt.has_value(); }
    // The pointers refer to the recorded requests themselves, so use them before the list changes
    // or is cleared.
    QList<const LocalRequest*> puts() const {
        QList<const LocalRequest*> out;
        for (const LocalRequest& r : m_server->requests()) {
            if (r.method == "PUT" &&
                r.path == QStringLiteral("/scheduling/v3/scheduling/appointments")) {
                out.append(&r);
            }
        }
        return out;
    }
    // Asks the list cubit's state, not the server, so it tells whether the app itself has taken in
    // a move. The member comes from the pager.
    bool onDay(const QString& aptId, const QDate& day) const {
        const auto member = pager().member();
        for (const AppointmentModel& a : m_scope->list().state().aptsForStaffDay(
                 member ? member->staffId() : std::nullopt, QDateTime(day, QTime(12, 0)))) {
            if (a.id == aptId) {
                return true;
            }
        }
        return false;
    }

    // Found inside the window and not owned here; it is good until closeWindow().
    CalendarTabScope* m_scope = nullptr;
    std::unique_ptr<ModelTester> m_pagerChecked;
    QQuickItem* m_body = nullptr;
};

TEST_F(StaffDrag, ACardCarriedToTheNextDayIsAskedAboutWithThatDayAndMovesThereOnceConfirmed) {
    load();
    ASSERT_NE(shownPage(), nullptr);
    const double w = pager().columnWidth();
    ASSERT_TRUE(pager().drag()->liftedKey().isEmpty());

    // Wednesday's 14:30 card (slot 34), held and carried to Thursday 10:00 (slot 16).
    QTest::mousePress(m_window, Qt::LeftButton, {}, at(1, 35));
    // The press lies in slot 35, one below the card's top at 34. The card's top still lands on the
    // pointer's own slot, 16, and not on 15.
    ASSERT_TRUE(waitUntil([this] { return lifted(); }));
    EXPECT_EQ(m_scope->slots().state().selectedApt->id, QStringLiteral("apt-39"));
    EXPECT_EQ(pager().drag()->liftedKey(), QStringLiteral("staffIdToday|apt-39"));
    dragTo(at(1, 35), at(2, 16));
    const QVariantMap card = pager().drag()->liftedCard();
    // Column 2 starts at two column widths, and slot 16 at 400 pixels, which is 06:00 plus 240
    // minutes: the 10:00 on the badge.
    EXPECT_EQ(card.value("cardX").toDouble(), 2 * w);
    EXPECT_EQ(card.value("cardY").toDouble(), 16 * 25);
    ASSERT_EQ(pager().drag()->badges().size(), 1);
    EXPECT_EQ(pager().drag()->badges().first().toMap().value("text"), QStringLiteral("10:00"));
    // Nothing scrolled or swiped under the held card.
    EXPECT_EQ(m_body->property("contentY").toDouble(), 12 * 25);
    EXPECT_EQ(pager().position(), 1);
    QQuickItem* preview = find(QStringLiteral("liftedCard"), shownPage());
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    shot(QStringLiteral("staff_lifted_phone"));
    QTest::mouseRelease(m_window, Qt::LeftButton, {}, at(2, 16));

    ASSERT_TRUE(waitUntil([this] { return find(QStringLiteral("confirmReschedule")) != nullptr; }));
    EXPECT_EQ(textOf(QStringLiteral("rescheduleFrom")),
              QStringLiteral("Staff: Mia\nWed 05 Jun 2030, 02:30 PM"));
    // The same member: no "Staff: " line under "To:".
    EXPECT_EQ(textOf(QStringLiteral("rescheduleTo")), QStringLiteral("Thu 06 Jun 2030, 10:00 AM"));
    shot(QStringLiteral("staff_confirm_phone"));
    // Dropping the card only asks; nothing may be sent before the button is pressed.
    EXPECT_TRUE(puts().isEmpty());

    ASSERT_TRUE(tap(QStringLiteral("rescheduleConfirm")));
    // Waits for the list as well as the request, since the PUT is recorded before the app has
    // handled its answer.
    ASSERT_TRUE(waitUntil([&] { return puts().size() == 1 && onDay("apt-39", kDay.addDays(1)); }));
    const QJsonObject body = bodyJson(*puts().first()).toObject();
    // Date-times compare as instants, so the offset used in the body doesn't matter: 10:00 in
    // Chicago in June equals 15:00 UTC.
    EXPECT_EQ(QDateTime::fromString(body.value("date").toString(), Qt::ISODate),
              QDateTime(kDay.addDays(1), QTime(10, 0), kShopZone));
    // Still Mia's.
    EXPECT_EQ(body.value("items").toArray().first().toObject().value("providerId").toString(),
              QStringLiteral("staff-1"));
    EXPECT_FALSE(onDay(QStringLiteral("apt-39"), kDay));
    EXPECT_FALSE(lifted());
    EXPECT_TRUE(pageCards(1).contains(QStringLiteral("staffIdTomorrow|apt-39")));
    EXPECT_TRUE(waitUntil([this] { return find(QStringLiteral("confirmReschedule")) == nullptr; }));
    // Leaves time for a second PUT to show up, which the count of one would then catch.
    spinFor(200);
    EXPECT_EQ(puts().size(), 1);
}

// Free time takes a tap (a booking on that column's day); a drag from it turns the page.
TEST_F(StaffDrag, ATapOnFreeTimeBooksThatDayAndASwipeFromFreeTimeTurnsThePage) {
    load();
    QSignalSpy handed(&gestures(), &DayGridGestures::pickHandedOver);
    ASSERT_TRUE(pager().drag()->gestures()->hoverCount() == 0);
    // Tuesday 10:30 (slot 18), free in Mia's hours.
    QTest::mouseClick(m_window, Qt::LeftButton, {}, at(0, 18));
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed.first().at(0).toString(), QStringLiteral("staffIdYesterday"));
    EXPECT_EQ(handed.first().at(1).toDateTime(),
              QDateTime(kDay.addDays(-1), QTime(10, 30), kShopZone));
    EXPECT_EQ(handed.first().at(2).toInt(), 15);
    EXPECT_TRUE(m_scope->pick().state().isEmpty());  // a phone clears it once handed over

    // Without this the press below would follow the click closely enough to count as a double
    // click.
    pause();
    const QPoint from = at(1, 18);
    QTest::mousePress(m_window, Qt::LeftButton, {}, from);
    // Ten steps of 25 pixels with 8 ms between them: 250 pixels to the left, over half of the 390
    // wide window, which turns from page 1 to page 2.
    for (int i = 1; i <= 10; ++i) {
        QTest::mouseMove(m_window, from - QPoint(i * 25, 0), 8);
    }
    QTest::mouseRelease(m_window, Qt::LeftButton, {}, from - QPoint(250, 0), 8);
    ASSERT_TRUE(waitUntil([this] { return pager().position() == 2; }, 5000));
    // Still the one from the tap: the press and release of a swipe must not book anything.
    EXPECT_EQ(handed.size(), 1);
    EXPECT_TRUE(m_scope->pick().state().isEmpty());
}

// A change that leaves the slots as they were (here the status) still redraws the card.
TEST_F(StaffDrag, AStatusChangedElsewhereRedrawsTheCard) {
    load();
    const auto noShows = [this] {
        int n = 0;
        for (QQuickItem* card : findItems(shownPage(), QStringLiteral("staffCard"))) {
            n += card->property("noShow").toBool();
        }
        return n;
    };
    ASSERT_EQ(noShows(), 0);
    // Only the group's id and the new status are filled in, so the card has to be found by
    // appointmentId and not by apt-39.
    AppointmentModel changed;
    changed.appointmentId = QStringLiteral("grp-39");
    changed.status = BookingStatus::NO_SHOW;
    EventBusManager::eventBus().fire(UpdateAptStatusEvent{changed});
    EXPECT_TRUE(waitUntil([&] { return noShows() == 1; }));
}

// "Reschedule" is an edit of the booking: a read-only session or a staff login without
// the edit right (the shop's passcode on) sends nothing, and the card stays.
TEST_F(StaffDrag, ARefusedGateSendsNothing) {
    struct Case {
        const char* name;
        bool readOnly;
        const char* staffId;  // signed in as this member when "Reschedule" is pressed
        int puts;
    };
    const Case cases[] = {
        {"read-only", true, "user-staff-1", 0},
        {"Ava, without the edit right", false, "user-staff-2", 0},
        {"Mia, with the edit right", false, "user-staff-1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, as the cases share one server and puts() counts whatever it has
        // recorded.
        m_server->clearRequests();
        load();
        DayGridGestures& g = gestures();
        // The gestures are called directly here, in page coordinates, and a delay of 1 spares the
        // real hold time.
        g.setLiftDelay(1);
        const double w = pager().columnWidth();
        ASSERT_TRUE(pager().drag()->press(1, w * 1.5, 35 * 25 + 12) == false);
        ASSERT_TRUE(waitUntil([this] { return lifted(); }));
        // Column 2 is Thursday, and y = 512 lies in slot 20: 06:00 plus 300 minutes is 11:00.
        g.move(w * 2.5, 20 * 25 + 12);
        g.release(w * 2.5, 20 * 25 + 12);
        ASSERT_TRUE(
            waitUntil([this] { return find(QStringLiteral("confirmReschedule")) != nullptr; }));
        EXPECT_EQ(textOf(QStringLiteral("rescheduleTo")),
                  QStringLiteral("Thu 06 Jun 2030, 11:00 AM"));
        // The rights change after the dialog is open, so the case shows that they are judged when
        // "Reschedule" is pressed, not when the card is lifted.
        prefs()->setBool(PrefKeys::isReadOnly, c.readOnly);
        signInAs(QString::fromLatin1(c.staffId));
        DataConstants::shopMetdata.isPasscodeEnabled = true;
        ASSERT_TRUE(tap(QStringLiteral("rescheduleConfirm")));
        if (c.puts == 0) {
            // A refusal sends nothing that could be waited for, so a fixed time has to pass before
            // the count means anything.
            spinFor(300);
            EXPECT_TRUE(puts().isEmpty());
            EXPECT_TRUE(onDay(QStringLiteral("apt-39"), kDay));
        } else {
            EXPECT_TRUE(waitUntil([&] { return puts().size() == 1; }));
        }
        EXPECT_FALSE(lifted());
        // SetUp and TearDown run once around the whole loop, so each case puts back the login, the
        // flags and the bookings for the next one.
        closeWindow();
        prefs()->setBool(PrefKeys::isReadOnly, false);
        DataConstants::clear();
        signInAs(QStringLiteral("user-staff-1"));
        useDemoDay();
        StaffRepo::ins().clearCache();
    }
}

}  // namespace
