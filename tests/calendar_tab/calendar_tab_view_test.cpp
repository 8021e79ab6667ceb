/*
 * Works the calendar tab of the whole running application through taps, drags, scrolling and
 * window sizes, and checks the result in the tab's scope, in items found by object name and in the
 * requests the server received. A test first calls begin() for the role and size, then
 * openCalendar(), which hands back the scope once it shows the expected content. The selected day
 * in the scope is what the strip, dialogs, grid, agenda and staff pages are all compared with.
 * Loads and animations finish in the event loop, so most checks wait for a condition instead of
 * reading at once.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

#include "constants/data_constants.h"
#include "core/di/get_it.h"
#include "core/events/event_bus.h"
#include "core/events/ui_events.h"
#include "core/storage/shared_pref_manager.h"
#include "routes/app_navigator.h"
#include "screens/appointment/cubit/timeslots_cubit.h"
#include "screens/appointment_list/agenda_controller.h"
#include "screens/appointment_list/cubits/appointment_list_cubit.h"
#include "screens/appointment_list/day_of_calendar_cubit.h"
#include "screens/appointment_list/widgets/calendar_tab_scope.h"
#include "screens/appointment_list/widgets/day_grid_model.h"
#include "support/demo_clock.h"
#include "support/qml_finder.h"
#include "support/running_app_fixture.h"
#include "support/wait_until.h"
#include "utils/app_clock.h"
#include "utils/date_time_utils.h"
#include "utils/haptics.h"

namespace {

// The calendar tab of the running application against the stand-in's demo shop.
class CalendarTabView : public CustomerApp {
protected:
    // Today, at half past nine of the shop's day: the same hours under the swipes.
    const PinnedDemoClock m_clock{QDate::currentDate()};
    void begin(const QString& role, QSize size) {
        start(role, size);
        // Start-up shows the window full screen; the test pins its size.
        window().showNormal();
        window().resize(size);
        // The platform may apply a resize later, and the layout the calendar chooses depends on
        // the size, so nothing goes on before it has taken effect.
        ASSERT_TRUE(waitUntil([&] { return window().size() == size; }));
    }
    // Gives null when the page or the wanted content does not come up in time, so callers must
    // assert on the result before using it.
    CalendarTabScope* openCalendar(const QString& content) {
        openShell();
        QQuickItem* page = waitItem(QStringLiteral("AppointmentListPage"), 10000);
        if (!page) {
            ADD_FAILURE() << "no calendar page";
            return nullptr;
        }
        CalendarTabScope* scope = nullptr;
        // The scope is looked up again on each round, since it may be created after the page item
        // and may first show other content.
        waitUntil(
            [&] {
                scope = page->findChild<CalendarTabScope*>();
                return scope && scope->content() == content;
            },
            10000);
        // A scope with the wrong content is reported here with what it showed instead. With no
        // scope at all the caller's own check has to fail.
        if (scope) {
            EXPECT_EQ(scope->content(), content);
        }
        QTest::qWait(400);  // the shell's page transition
        // The content is compared again because it could have changed during the wait above.
        return scope && scope->content() == content ? scope : nullptr;
    }
    // Two clicks within the double-click interval could be taken as one double click, so every tap
    // first waits a little longer than that.
    void pause() { QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 20); }
    bool tap(const QString& name) {
        pause();
        return click(name);
    }
    static QString key(const QDate& d) { return QStringLiteral("day_") + d.toString(Qt::ISODate); }
    QDate selected(CalendarTabScope* scope) const { return scope->day()->state().date.date(); }
    // No cell, no badge and a hidden badge all give an empty string, so waiting for a text that is
    // not empty covers all three.
    QString badgeOf(const QDate& d) const {
        QQuickItem* cell = waitItem(key(d));
        QQuickItem* badge = cell ? findItem(cell, QStringLiteral("badge")) : nullptr;
        return badge && badge->isVisible() ? badge->property("text").toString() : QString();
    }
};

TEST_F(CalendarTabView, OwnerPicksDaysThroughTheStripTodayAndBothDialogsThenTheAgenda) {
    begin(QStringLiteral("Admin"), QSize(1280, 800));
    CalendarTabScope* scope = openCalendar(QStringLiteral("grid"));
    ASSERT_NE(scope, nullptr);
    // The shop's date, not the device's, which can differ near midnight in another time zone.
    const QDate today = DateTimeUtils::shopToday();
    ASSERT_TRUE(waitUntil([&] { return !badgeOf(today).isEmpty(); }));
    EXPECT_EQ(selected(scope), today);
    // The day grid, or its empty view on a day nobody works.
    EXPECT_NE(waitItem(scope->grid()->noColumns() ? QStringLiteral("noAppointments")
                                                  : QStringLiteral("dayGrid")),
              nullptr);
    EXPECT_TRUE(scope->header()->todaySelected());
    savePng(QStringLiteral("calendar_tab_tablet"));

    // Another day of the week, then back with "TODAY".
    const QDate other = today.dayOfWeek() == 1 ? today.addDays(1) : today.addDays(-1);
    // On a Monday the following day is tapped and on any other day the one before, so both days
    // lie in the same Monday to Sunday week.
    ASSERT_TRUE(tap(key(other)));
    ASSERT_TRUE(waitUntil([&] { return selected(scope) == other; }));
    EXPECT_FALSE(scope->header()->todaySelected());
    ASSERT_TRUE(tap(QStringLiteral("todayBox")));
    ASSERT_TRUE(waitUntil([&] { return selected(scope) == today; }));

    // "Select Year": a later year selects the first of the month there.
    const QDate before = selected(scope);
    ASSERT_TRUE(tap(QStringLiteral("yearText")));
    ASSERT_NE(waitItem(QStringLiteral("selectYearDialog")), nullptr);
    ASSERT_TRUE(tap(QStringLiteral("year%1").arg(before.year() + 2)));
    ASSERT_TRUE(waitUntil([&] { return selected(scope).year() == before.year() + 2; }));
    // Only the year moves on and the day drops to 1: from 17 May 2030 this would be 1 May 2032.
    EXPECT_EQ(selected(scope), QDate(before.year() + 2, before.month(), 1));

    // "Select Month" there: the picked month of that year.
    ASSERT_TRUE(tap(QStringLiteral("monthText")));
    ASSERT_NE(waitItem(QStringLiteral("selectMonthDialog")), nullptr);
    ASSERT_TRUE(tap(QStringLiteral("month3")));
    ASSERT_TRUE(waitUntil([&] { return selected(scope).month() == 3; }));
    EXPECT_EQ(selected(scope).year(), before.year() + 2);
    savePng(QStringLiteral("calendar_tab_month_picked"));

    // The agenda of this week.
    ASSERT_TRUE(tap(QStringLiteral("todayBox")));
    // The dialogs left the calendar two years ahead. The agenda shows the week of the selected
    // day, so today must be selected again before the switch.
    ASSERT_TRUE(waitUntil([&] { return selected(scope) == today; }));
    ASSERT_TRUE(tap(QStringLiteral("viewSwitch")));
    ASSERT_TRUE(waitUntil([&] { return scope->content() == QStringLiteral("agenda"); }));
    ASSERT_NE(waitItem(QStringLiteral("agendaView")), nullptr);
    AgendaController* agenda = scope->agenda();
    // Scrolling selects days only from this point on, and the Friday step below depends on it.
    ASSERT_TRUE(waitUntil([&] { return agenda->following(); }));
    savePng(QStringLiteral("calendar_agenda_tablet"));

    // Each row names who does the booking (whose time a blocked time is), at its right end.
    int named = 0;
    // Bookings without a visible card or without a provider name are passed over. The count after
    // the loop makes sure that at least one row was really checked.
    for (const QDateTime& d : agenda->week()) {
        for (const AppointmentModel& apt : scope->list().state().getAppointmentsOnDate(d)) {
            QQuickItem* card = item(QStringLiteral("agendaCard_") + apt.id.value_or(QString()));
            const QString provider = apt.metadata ? apt.metadata->providerName.value_or("") : "";
            if (!card || !card->isVisible() || provider.isEmpty()) {
                continue;
            }
            SCOPED_TRACE(apt.id.value_or(QString()).toStdString());
            QQuickItem* name = findItem(card, QStringLiteral("cardProvider"));
            ASSERT_NE(name, nullptr);
            EXPECT_TRUE(name->isVisible());
            EXPECT_EQ(name->property("text").toString(), provider.toUpper());
            // The name's right edge sits 4 inside the card's, with 1.5 allowed either way.
            EXPECT_NEAR(name->x() + name->width(), card->width() - 4, 1.5);
            ++named;
        }
    }
    EXPECT_GT(named, 0);

    // Friday's header scrolled to the top selects Friday, with one pulse.
    QQuickItem* list = waitItem(QStringLiteral("agendaList"));
    const int pulses = Haptics::heavyImpactCount();
    const QDate friday = today.addDays(5 - today.dayOfWeek());
    // On a Friday the header belongs to the day already selected, so there would be no change and
    // no pulse to see.
    if (friday != today) {
        // Moves the real list, so the position reaches the controller through the view. Section 4
        // is Friday, with Monday as 0.
        list->setProperty("contentY", agenda->sectionTop(4));
        ASSERT_TRUE(waitUntil([&] { return selected(scope) == friday; }));
        EXPECT_EQ(Haptics::heavyImpactCount(), pulses + 1);
        EXPECT_EQ(agenda->pinnedTitle(), AgendaController::titleOf(QDateTime(friday, QTime(9, 0))));
    }

    // Back to the grid: the selected day is loaded for it.
    const qsizetype loads = requestsTo("POST", QStringLiteral("/search-day")).size();
    ASSERT_TRUE(tap(QStringLiteral("viewSwitch")));
    ASSERT_TRUE(waitUntil([&] { return scope->content() == QStringLiteral("grid"); }));
    // The count was taken before the tap, so only a load caused by the switch can raise it.
    EXPECT_TRUE(waitUntil(
        [&] { return requestsTo("POST", QStringLiteral("/search-day")).size() > loads; }));
    // The scope gives out no agenda while the grid is shown, so the pointer read earlier is not
    // used past the switch.
    EXPECT_EQ(scope->agenda(), nullptr);
}

TEST_F(CalendarTabView, StaffOnAPhoneSeesThreeDaysAndSwipesToBothEnds) {
    begin(QStringLiteral("Staff"), QSize(390, 844));
    // Set before the calendar opens, so the page already knows which member is logged in when it
    // is built.
    getIt().get<SharedPrefManager>()->setString(QStringLiteral("staffId"),
                                                QStringLiteral("user-staff-1"));
    CalendarTabScope* scope = openCalendar(QStringLiteral("staff"));
    ASSERT_NE(scope, nullptr);
    QQuickItem* staffView = waitItem(QStringLiteral("staffThreeDayView"));
    ASSERT_NE(staffView, nullptr);
    // Only the header row: no week-day names, no day cells.
    EXPECT_TRUE(scope->header()->staffWeekMode());
    EXPECT_EQ(item(QStringLiteral("calendarStrip"))->height(), 0);
    StaffPagerModel* pager = scope->pager();
    ASSERT_TRUE(waitUntil([&] { return pager->rowCount() == 3 && pager->columnItems() == 3; }));
    savePng(QStringLiteral("calendar_staff_phone"));

    // The current time: one line across today's column of the page shown, and its badge.
    QQuickItem* pages = waitItem(QStringLiteral("staffPager"));
    ASSERT_NE(pages, nullptr);
    // The pages beside the shown one can have lines of their own, and those may count as visible
    // although they lie outside the pager. A line is taken only when its middle, in the pager's
    // coordinates, falls within the pager's width.
    const auto shownNowLines = [&] {
        QList<QQuickItem*> shown;
        for (QQuickItem* line : findItems(staffView, QStringLiteral("nowLine"))) {
            const QPointF mid = line->mapToItem(pages, QPointF(line->width() / 2, 0));
            if (line->isVisible() && mid.x() > 0 && mid.x() < pages->width()) {
                shown.append(line);
            }
        }
        return shown;
    };
    QQuickItem* badge = findItem(staffView, QStringLiteral("nowBadge"));
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->isVisible());
    // The page holds yesterday, today and tomorrow, so today is column 1 and its line starts one
    // column width from the left.
    ASSERT_EQ(pager->todayColumnOf(pager->position()), 1);
    QList<QQuickItem*> lines = shownNowLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.first()->x(), pager->columnWidth());
    EXPECT_EQ(lines.first()->width(), pager->columnWidth());

    // Presses in the middle and moves in ten steps, so the view sees a drag and not a leap. A
    // positive dx pulls earlier days in. dx should be a multiple of 10, as the division drops the
    // rest: 305 would move only 300.
    auto swipe = [&](int dx) {
        pause();
        const QPointF c = pages->mapToScene(QPointF(pages->width() / 2, 300));
        QPoint p = c.toPoint();
        QTest::mousePress(&window(), Qt::LeftButton, {}, p);
        for (int i = 0; i < 10; ++i) {
            p.rx() += dx / 10;
            QTest::mouseMove(&window(), p, 8);
        }
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, p, 8);
    };
    const QDate start = selected(scope);
    swipe(300);  // to the first page: a page grows in front
    ASSERT_TRUE(waitUntil([&] { return pager->rowCount() == 4; }, 5000));
    // The swipe reached page 0, and the page added in front pushed it to 1. A page is three days,
    // so the selection went back by 3.
    ASSERT_TRUE(waitUntil([&] { return pager->position() == 1; }));
    EXPECT_EQ(selected(scope), start.addDays(-3));
    swipe(-300);
    // Index 2 is the page the test began on, moved up from 1 by the page added in front.
    ASSERT_TRUE(waitUntil([&] { return pager->position() == 2; }, 5000));
    swipe(-300);  // to the last page: a page grows at the end
    // Index 3 was the last of four pages. The new one goes behind it, so the count rises to 5
    // while the position stays.
    ASSERT_TRUE(waitUntil([&] { return pager->rowCount() == 5 && pager->position() == 3; }, 5000));
    EXPECT_EQ(selected(scope), start.addDays(3));
    // Three days without today: no current time at all.
    EXPECT_FALSE(badge->isVisible());
    EXPECT_TRUE(shownNowLines().isEmpty());
    savePng(QStringLiteral("calendar_staff_phone_swiped"));
}

// Mia works 09:00-19:00 every day: whichever size the staff login starts at, a change of
// layout shows her working hours in the view it turns to.
TEST_F(CalendarTabView, AStaffLoginResizedBetweenTabletAndPhoneKeepsItsWorkingHours) {
    begin(QStringLiteral("Staff"), QSize(1280, 800));
    getIt().get<SharedPrefManager>()->setString(QStringLiteral("staffId"),
                                                QStringLiteral("user-staff-1"));
    CalendarTabScope* scope = openCalendar(QStringLiteral("grid"));
    ASSERT_NE(scope, nullptr);
    // Looks the column up afresh on each call, because the columns can change as loads land. It
    // gives -1 while she has none, so callers check that before asking for a slot.
    const auto mia = [scope] {
        for (int c = 0; c < scope->grid()->columnCount(); ++c) {
            if (scope->grid()->columnStaffId(c) == QStringLiteral("user-staff-1")) {
                return c;
            }
        }
        return -1;
    };
    ASSERT_TRUE(waitUntil([&] { return mia() >= 0 && scope->grid()->available(mia(), 12); }));

    // The calendar is not opened again: the same scope has to bring her hours over to the staff
    // view.
    window().resize(QSize(390, 844));
    ASSERT_TRUE(waitUntil([&] { return scope->content() == QStringLiteral("staff"); }));
    ASSERT_NE(waitItem(QStringLiteral("staffThreeDayView")), nullptr);
    // These ids stand for the three day columns, not for members, so her hours must be present
    // under each of them.
    for (const char* column : {"staffIdYesterday", "staffIdToday", "staffIdTomorrow"}) {
        SCOPED_TRACE(column);
        const QString id = QString::fromLatin1(column);
        // 09:00 and 18:45 in, 08:45 and 19:00 out.
        EXPECT_TRUE(waitUntil([&] {
            // The indexes go in quarter hours. With 12 at 09:00, 51 is 39 steps later, at 18:45,
            // and 52 is 19:00, which is already out because the end itself does not count.
            const TimeslotsCubit& slots = scope->slots();
            return slots.availableTime(id, 12) && slots.availableTime(id, 51) &&
                   !slots.availableTime(id, 11) && !slots.availableTime(id, 52);
        }));
    }
    savePng(QStringLiteral("calendar_staff_resized_phone"));

    window().resize(QSize(1280, 800));
    ASSERT_TRUE(waitUntil([&] { return scope->content() == QStringLiteral("grid"); }));
    // Slot 11, at 08:45, must be closed as well; otherwise a grid with every slot open would pass.
    EXPECT_TRUE(waitUntil([&] {
        return mia() >= 0 && scope->grid()->available(mia(), 12) &&
               !scope->grid()->available(mia(), 11);
    }));
}

TEST_F(CalendarTabView, AHeaderCellSetsTheMemberOffForTheWholeShopDay) {
    begin(QStringLiteral("Admin"), QSize(1280, 800));
    CalendarTabScope* scope = openCalendar(QStringLiteral("grid"));
    ASSERT_NE(scope, nullptr);
    // A Tuesday without bookings, so no conflict question comes up.
    const QDate tuesday(2027, 2, 2);
    scope->day()->onChanged(QDateTime(tuesday, QTime(9, 0)));
    shopTimezoneName = QStringLiteral("America/New_York");
    // cell() reads this name by reference, so giving it another value later points the same lookup
    // at another member.
    QString member = QStringLiteral("user-staff-1");
    // Searches again on every call, since a new layout of the header can replace the items. A
    // result should be used at once and not kept.
    auto cell = [&]() -> QQuickItem* {
        for (QQuickItem* i : findItems(&window(), QStringLiteral("staffHeaderTap"))) {
            if (i->isVisible() && i->parentItem()->property("staffId").toString() == member) {
                return i;
            }
        }
        return nullptr;
    };
    // The header is laid out again as the day's loads land: tap once they are in.
    ASSERT_TRUE(waitUntil(
        [&] { return cell() != nullptr && scope->list().state().loadingDays.isEmpty(); }));
    QList<QString> reloaded;
    // Subscribed before the tap, so the event that follows the change cannot be missed.
    auto subscription = EventBusManager::eventBus().on<ReloadWorkingHourOfStaff>(
        &window(), [&](const ReloadWorkingHourOfStaff& e) { reloaded.append(e.staffId); });

    pause();
    ASSERT_NE(cell(), nullptr);
    clickItem(cell());
    ASSERT_NE(waitItem(QStringLiteral("staffHeaderPopover")), nullptr);
    savePng(QStringLiteral("calendar_header_popover"));
    ASSERT_TRUE(tap(QStringLiteral("setNotWorking")));
    // The question about conflicts goes to a path ending in /conflict. It is passed over, so the
    // wait ends only with the request that sets the time off.
    ASSERT_TRUE(waitUntil([&] {
        for (const LocalRequest& r : requestsTo("POST", QStringLiteral("/time-off"))) {
            if (!r.path.endsWith(QStringLiteral("/conflict"))) {
                return true;
            }
        }
        return false;
    }));
    QJsonObject body;
    for (const LocalRequest& r : requestsTo("POST", QStringLiteral("/time-off"))) {
        if (!r.path.endsWith(QStringLiteral("/conflict"))) {
            body = r.jsonObject();
        }
    }
    // New York is five hours behind UTC in February, so 2 February begins at 05:00Z and its last
    // millisecond is 04:59:59.999Z on the 3rd.
    EXPECT_EQ(body.value("fromDate").toString(), QStringLiteral("2027-02-02T05:00:00.000Z"));
    EXPECT_EQ(body.value("toDate").toString(), QStringLiteral("2027-02-03T04:59:59.999Z"));
    ASSERT_TRUE(waitUntil([&] { return !reloaded.isEmpty(); }));
    EXPECT_TRUE(failedToasts().isEmpty());

    // The member is off that day: its column goes. "Edit Schedule" of another member opens
    // that member's page.
    EXPECT_TRUE(waitUntil([&] { return cell() == nullptr; }));
    member = QStringLiteral("user-staff-2");
    // Setting the first member off makes the grid load and lay out its header again, so the next
    // tap has to wait for that to settle too.
    ASSERT_TRUE(waitUntil(
        [&] { return cell() != nullptr && scope->list().state().loadingDays.isEmpty(); }));
    pause();
    clickItem(cell());
    ASSERT_NE(waitItem(QStringLiteral("staffHeaderPopover")), nullptr);
    ASSERT_TRUE(tap(QStringLiteral("editSchedule")));
    ASSERT_TRUE(waitUntil([&] { return navigator().currentRouteName() == "/staffMember"; }));
}

}  // namespace
