/*
 * Drives the staff side's pager of three-day pages against a local server and checks which days it
 * holds, shows and asks for. The selected day sets the middle page; swipes enter through settle()
 * and picked days through onChangeDate(), and both may grow the list of pages at either end. Loads
 * and jumps finish later, so the tests wait on the loading days or on signals before they compare.
 * A test that needs another start day must select it before startStaff() builds the holders.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>

#include "calendar/calendar_support.h"
#include "constants/data_constants.h"
#include "screens/appointment/cubit/pick_time_to_creating_apt_cubit.h"
#include "screens/appointment/cubit/timeslots_cubit.h"
#include "screens/appointment_list/cubits/modify_apt_cubit.h"
#include "screens/appointment_list/widgets/staff_pager_model.h"
#include "support/model_tester.h"

namespace {

QDate apr(int day) {
    return QDate(2025, 4, day);
}

// The staff side's holder and pager on the demo shop, signed in as Mia (a staff member),
// the selected day 10 April 2025.
class StaffPager : public CalendarFixture {
protected:
    // The base runs first because the preferences and the day holder used below come from it. The
    // role is a static shared by the whole process, so the old value is kept for TearDown. Role
    // and staff id are in place before startStaff() creates anything that could read them.
    void SetUp() override {
        CalendarFixture::SetUp();
        m_role = DataConstants::role;
        DataConstants::role = QStringLiteral("Staff");
        prefs()->setString(QStringLiteral("staffId"), QStringLiteral("user-staff-1"));
        m_day->onChanged(QDateTime(apr(10), QTime(10, 0)));
    }
    // Takes things down in the reverse order of use: the checker watches the pager, and the pager
    // was built on references to the cubits. The cubits are closed before the base tears down the
    // day holder that m_slots points to.
    void TearDown() override {
        m_checked.reset();
        m_pager.reset();
        // These are null when a test ends before startStaff() has run.
        for (auto* c :
             std::initializer_list<BaseCubit*>{m_slots.get(), m_pick.get(), m_modify.get()}) {
            if (c) {
                c->close();
            }
        }
        CalendarFixture::TearDown();
        DataConstants::role = m_role;
    }
    // Builds the holders around the day selected at that moment and returns once the first loads
    // are done, so a test starts with nothing in flight.
    AppointmentListCubit& startStaff() {
        CalendarEnv env;
        env.isStaffSide = [] { return true; };
        AppointmentListCubit& cubit = start(env);
        m_slots = std::make_unique<TimeslotsCubit>(m_day.get(), [] { return true; });
        m_pick = std::make_unique<PickTimeToCreatingAptCubit>();
        m_modify = std::make_unique<ModifyAptCubit>();
        m_pager = std::make_unique<StaffPagerModel>(cubit, *m_slots, *m_pick, *m_modify);
        m_checked = std::make_unique<ModelTester>(m_pager.get());
        m_pager->setWindowWidth(390);
        // An ASSERT macro returns without a value, so it can't be used in a function that returns
        // a reference; a timeout is recorded and the test goes on.
        EXPECT_TRUE(waitUntil([&] { return cubit.state().loadingDays.isEmpty(); }));
        return cubit;
    }
    // The days asked for, in order.
    QList<QDate> requestedDays() const {
        // Repeated days are kept, so a test can tell a day asked for twice by comparing the list's
        // size with that of its set.
        QList<QDate> out;
        for (const LocalRequest& r : m_server->requests()) {
            if (r.path.endsWith(QStringLiteral("/search-day"))) {
                out.append(QDate::fromString(r.jsonObject().value("date").toString(), Qt::ISODate));
            }
        }
        return out;
    }
    static QList<QDate> daysOf(const TripleDateModel& p) {
        return {p.yesterday.date(), p.today.date(), p.tomorrow.date()};
    }
    bool idle() const { return m_cubit->state().loadingDays.isEmpty(); }

    QString m_role;
    // Members are destroyed in reverse order, so the checker and the pager must stay declared
    // after the cubits they depend on.
    std::unique_ptr<TimeslotsCubit> m_slots;
    std::unique_ptr<PickTimeToCreatingAptCubit> m_pick;
    std::unique_ptr<ModifyAptCubit> m_modify;
    std::unique_ptr<StaffPagerModel> m_pager;
    std::unique_ptr<ModelTester> m_checked;
};

TEST_F(StaffPager, StartsAroundTheDayWithTheMiddlePageLoadedAndItsHeadings) {
    AppointmentListCubit& cubit = startStaff();
    const auto& pages = cubit.state().appointmentsOf3Day;
    ASSERT_EQ(pages.size(), 3);
    // Pages are centred three days apart: the 7th, 10th and 13th, each with the day before and the
    // day after.
    EXPECT_EQ(daysOf(pages[0]), (QList<QDate>{apr(6), apr(7), apr(8)}));
    EXPECT_EQ(daysOf(pages[1]), (QList<QDate>{apr(9), apr(10), apr(11)}));
    EXPECT_EQ(daysOf(pages[2]), (QList<QDate>{apr(12), apr(13), apr(14)}));
    EXPECT_EQ(cubit.state().curPage, 1);
    EXPECT_EQ(m_pager->position(), 1);
    const QList<QDate> asked = requestedDays();
    // Compared as sets, since the order of the requests doesn't matter. The outer pages exist at
    // this point, but their days haven't been asked for.
    EXPECT_EQ(QSet<QDate>(asked.begin(), asked.end()), (QSet<QDate>{apr(9), apr(10), apr(11)}));

    const QModelIndex middle = m_pager->index(1);
    // The three roles after Qt::UserRole give the headings of the page's days in date order.
    EXPECT_EQ(m_pager->data(middle, Qt::UserRole + 1).toString(), QStringLiteral("09 Wed"));
    EXPECT_EQ(m_pager->data(middle, Qt::UserRole + 2).toString(), QStringLiteral("10 Thu"));
    EXPECT_EQ(m_pager->data(middle, Qt::UserRole + 3).toString(), QStringLiteral("11 Fri"));
    EXPECT_EQ(TripleDateModel(pages[1]).toString(),
              QStringLiteral("TripleDateModel{yesterday: 2025-04-09T10:00:00, today: "
                             "2025-04-10T10:00:00, tomorrow: 2025-04-11T10:00:00}"));
}

TEST_F(StaffPager, SwipeToTheFrontInsertsThreeDaysAndLoadsThemAndThePageSwipedTo) {
    AppointmentListCubit& cubit = startStaff();
    // The spies are connected before the swipe, so no signal it causes can be missed.
    QSignalSpy jumps(&cubit, &AppointmentListCubit::jumpToTriplePage);
    QSignalSpy shown(m_pager.get(), &StaffPagerModel::showPage);
    QElapsedTimer clock;
    clock.start();
    m_pager->settle(0);  // the view settled on page 0

    const auto& pages = cubit.state().appointmentsOf3Day;
    ASSERT_EQ(pages.size(), 4);
    EXPECT_EQ(daysOf(pages[0]), (QList<QDate>{apr(3), apr(4), apr(5)}));
    EXPECT_EQ(cubit.state().curPage, 1);
    // The insert shifts the shown page to index 1 without a page change of its own.
    EXPECT_EQ(m_pager->position(), 1);
    // The swipe also moves the selected day to the middle of the page swiped to, 6 to 8 April.
    EXPECT_EQ(m_day->state().date.date(), apr(7));

    ASSERT_TRUE(waitUntil([&] { return jumps.size() == 1; }));
    // The jump is delayed: the clock started before settle(), and at least 190 ms must have passed
    // when the signal arrives.
    EXPECT_GE(clock.elapsed(), 190);
    EXPECT_EQ(jumps.first().at(0).toInt(), 1);
    EXPECT_EQ(shown.last().at(0).toInt(), 1);
    ASSERT_TRUE(waitUntil([&] { return idle(); }));
    const QList<QDate> asked = requestedDays();
    // The 3rd to 5th are the inserted page; the 6th to 8th were on the old first page, which the
    // start had left unloaded.
    for (const QDate& d : {apr(3), apr(4), apr(5), apr(6), apr(7), apr(8)}) {
        EXPECT_TRUE(asked.contains(d)) << d.toString().toStdString();
    }
    // Still four pages: landing on index 1 after the jump must not count as another swipe to an
    // edge.
    EXPECT_EQ(m_pager->rowCount(), 4);
}

TEST_F(StaffPager, SwipeToTheEndAppendsAndLoadsItAndTheNeverLoadedPageSwipedTo) {
    AppointmentListCubit& cubit = startStaff();
    // settle() takes a scroll offset, not an index, so page 2 is two page widths along.
    m_pager->settle(2 * m_pager->pageWidth());
    const auto& pages = cubit.state().appointmentsOf3Day;
    ASSERT_EQ(pages.size(), 4);
    EXPECT_EQ(daysOf(pages[3]), (QList<QDate>{apr(15), apr(16), apr(17)}));
    EXPECT_EQ(cubit.state().curPage, 2);
    // Appending leaves the earlier indexes alone, so no shift is needed, unlike an insert at the
    // front.
    EXPECT_EQ(m_pager->position(), 2);
    ASSERT_TRUE(waitUntil([&] { return idle(); }));
    const QList<QDate> asked = requestedDays();
    for (const QDate& d : {apr(12), apr(13), apr(14), apr(15), apr(16), apr(17)}) {
        EXPECT_TRUE(asked.contains(d)) << d.toString().toStdString();
    }
    // Each day once: nothing in flight is asked again.
    EXPECT_EQ(asked.size(), QSet<QDate>(asked.begin(), asked.end()).size());
}

TEST_F(StaffPager, PickedDaysJumpToTheirPageOrRebuildAroundThem) {
    AppointmentListCubit& cubit = startStaff();
    QSignalSpy jumps(&cubit, &AppointmentListCubit::jumpToTriplePage);

    // A day in a later page: the pager goes there after the delay.
    m_day->onChanged(QDateTime(apr(13), QTime(9, 0)));
    // The day holder has to carry the new day before this call, which looks for the page that
    // contains it.
    cubit.onChangeDate();
    ASSERT_TRUE(waitUntil([&] { return jumps.size() == 1; }));
    EXPECT_EQ(jumps.last().at(0).toInt(), 2);
    ASSERT_TRUE(waitUntil([&] { return m_pager->position() == 2 && idle(); }));
    ASSERT_EQ(cubit.state().appointmentsOf3Day.size(), 4);  // the end grew a page

    // A day inside the first page: the pager goes there too, and the front grows.
    m_day->onChanged(QDateTime(apr(7), QTime(9, 0)));
    cubit.onChangeDate();
    ASSERT_TRUE(waitUntil([&] { return cubit.state().appointmentsOf3Day.size() == 5; }));
    EXPECT_EQ(daysOf(cubit.state().appointmentsOf3Day.first()),
              (QList<QDate>{apr(3), apr(4), apr(5)}));
    // The spy has counted since the start of the test, so the three include the jump of the first
    // pick.
    ASSERT_TRUE(waitUntil([&] { return idle() && jumps.size() >= 3; }));
    // The new front page took index 0 and pushed the page with the 7th to index 1.
    EXPECT_EQ(m_pager->position(), 1);
    EXPECT_TRUE(cubit.state().appointmentsOf3Day[1].isContains(QDateTime(apr(7), QTime(9, 0))));

    // A day outside every page: three pages around it.
    m_day->onChanged(QDateTime(QDate(2025, 5, 1), QTime(9, 0)));
    cubit.onChangeDate();
    // The pages ran from 3 to 17 April, so 1 May is on none of them. The fall from five pages to
    // three shows that the list was replaced and not extended.
    ASSERT_TRUE(waitUntil([&] { return cubit.state().appointmentsOf3Day.size() == 3; }));
    EXPECT_EQ(cubit.state().appointmentsOf3Day[1].today.date(), QDate(2025, 5, 1));
    ASSERT_TRUE(waitUntil([&] { return m_pager->position() == 1 && idle(); }));
}

// A page's model shows the cards of its page index, and follows when a swipe puts another
// page at that index.
TEST_F(StaffPager, APagesModelFollowsThePageAtItsIndex) {
    m_day->onChanged(QDateTime(QDate(2030, 6, 5), QTime(10, 0)));
    startStaff();
    // Builds keys in the same column|appointment form that the page model returns under its Key
    // role, so the two lists can be compared directly.
    const auto keysOf = [](const QList<StaffPageCard>& cards) {
        QStringList keys;
        for (const StaffPageCard& c : cards) {
            keys.append(c.columnId + QLatin1Char('|') + c.aptId);
        }
        return keys;
    };
    StaffPageModel page;
    const ModelTester checked(&page);
    page.setPager(m_pager.get());
    page.setPageIndex(1);
    ASSERT_TRUE(page.ready());
    const auto shown = [&] {
        QStringList keys;
        for (int i = 0; i < page.rowCount(); ++i) {
            keys.append(page.index(i).data(StaffPageModel::Key).toString());
        }
        return keys;
    };
    // Without cards on the first page, the inequality at the end would prove little.
    const QStringList wednesday = shown();
    ASSERT_FALSE(wednesday.isEmpty());
    EXPECT_EQ(wednesday, keysOf(m_pager->cardsOf(1)));

    m_pager->settle(0);  // a page in front: index 1 now holds the days before
    ASSERT_TRUE(waitUntil([&] { return idle(); }));
    // The page index was not set again: index 1 went from 4 to 6 June to 1 to 3 June, and the
    // model has to notice by itself.
    EXPECT_EQ(shown(), keysOf(m_pager->cardsOf(1)));
    EXPECT_NE(shown(), wednesday);
}

TEST_F(StaffPager, PageDaysAreCalendarDaysAcrossADaylightSavingChange) {
    // 9 March 2025 has 23 hours in New York; just after midnight a 24-hour step lands on
    // the wrong day.
    const QTimeZone ny("America/New_York");
    // 24 hours before 00:30 on the 10th is 23:30 on the 8th, which would skip the 9th altogether.
    m_day->onChanged(QDateTime(QDate(2025, 3, 10), QTime(0, 30), ny));
    AppointmentListCubit& cubit = startStaff();
    QList<QDate> days;
    for (const TripleDateModel& p : cubit.state().appointmentsOf3Day) {
        days += daysOf(p);
    }
    // Three pages of three days, 6 to 14 March, with no day missing or repeated.
    ASSERT_EQ(days.size(), 9);
    for (int i = 0; i < days.size(); ++i) {
        EXPECT_EQ(days[i], QDate(2025, 3, 6 + i));
    }
}

}  // namespace

namespace {

// The demo's Sophia Johnson sees Mia on each day of the middle page: her cards count only
// her bookings of their own day, so none reads "(1/3)" across the three days.
TEST_F(StaffPager, ACustomersCountPrefixCountsOnlyHerBookingsOfThatDay) {
    m_day->onChanged(QDateTime(QDate(2030, 6, 5), QTime(10, 0)));
    AppointmentListCubit& cubit = startStaff();
    QStringList sophia;
    QSet<QString> columns;
    for (const StaffPageCard& card : m_pager->cardsOf(1)) {
        if (card.look.customerText.contains(QStringLiteral("Sophia Johnson"))) {
            sophia.append(card.look.customerText);
            columns.insert(card.columnId);
        }
    }
    // She must appear in at least two columns, or a count taken across days could not show up in
    // her cards.
    ASSERT_GE(columns.size(), 2) << sophia.join(", ").toStdString();
    for (const QString& text : sophia) {
        EXPECT_FALSE(text.startsWith(QLatin1Char('('))) << text.toStdString();
    }
    // The holder still knows all of them.
    const AppointmentModel* any = nullptr;
    for (const auto& list : cubit.aptsByCustomer()) {
        if (!list.isEmpty() && list.first().metadata &&
            list.first().metadata->customerName.value_or(QString()) == "Sophia Johnson") {
            any = &list.first();
            EXPECT_GE(list.size(), 2);
        }
    }
    ASSERT_NE(any, nullptr);
    // The full list has two or more of her bookings, but the one for this appointment's day has
    // just one, and so her cards carry no prefix.
    EXPECT_EQ(cubit.customerDayOf(*any).size(), 1);
}

}  // namespace
