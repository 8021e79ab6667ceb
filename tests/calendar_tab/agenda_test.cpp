/*
 * Drives the agenda's controller without a real list: the tests play the view by passing scroll
 * positions to setViewport, and listen to jumpRequested to learn where the view is told to go.
 * SetUp selects a Wednesday, open() builds the controller on the cubits, and start() asks for the
 * first jump. Scrolling changes the selected day only once following() is true, so tests about
 * selection wait for that. The bookings come from the fixture's local server, whose request log
 * and delays the tests use.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "calendar/calendar_support.h"
#include "screens/appointment_list/agenda_controller.h"
#include "screens/appointment_list/cubits/modify_apt_cubit.h"
#include "support/model_tester.h"
#include "utils/haptics.h"

namespace {

// The agenda over the demo owner's calendar, the selected day a Wednesday of the seeded
// week.
class Agenda : public CalendarFixture {
protected:
    void SetUp() override {
        CalendarFixture::SetUp();
        const QDateTime now = m_day->state().date;
        // dayOfWeek runs from 1 for Monday to 7 for Sunday, so this stays within the same week: a
        // Monday moves on by 2, a Sunday goes back by 4.
        m_wednesday = now.addDays(3 - now.date().dayOfWeek());
        m_day->onChanged(m_wednesday);
    }
    // Taken down in the reverse of the order in open(): the tester watches the controller, and the
    // controller was built on the cubits. m_modify is null when a test did not call open().
    void TearDown() override {
        m_checked.reset();
        m_agenda.reset();
        if (m_modify) {
            m_modify->close();
        }
        CalendarFixture::TearDown();
    }
    // The fixture keeps ownership, so the returned reference holds until TearDown. The view starts
    // at the top and is 700 high.
    AgendaController& open(std::function<int(int)> random = {}) {
        AppointmentListCubit& cubit = start();
        m_modify = std::make_unique<ModifyAptCubit>();
        AgendaEnv env;
        env.random = std::move(random);
        m_agenda = std::make_unique<AgendaController>(cubit, *m_day, *m_modify, env);
        m_checked = std::make_unique<ModelTester>(m_agenda.get());
        m_agenda->setViewport(0, 700);
        return *m_agenda;
    }
    // A set, so a day asked for more than once counts once and the order of the requests does not
    // matter.
    QSet<QDate> requestedDays() const {
        QSet<QDate> out;
        for (const LocalRequest& r : m_server->requests()) {
            if (r.path.endsWith(QStringLiteral("/search-day"))) {
                out.insert(QDate::fromString(r.jsonObject().value("date").toString(), Qt::ISODate));
            }
        }
        return out;
    }

    QDateTime m_wednesday;
    std::unique_ptr<ModifyAptCubit> m_modify;
    std::unique_ptr<AgendaController> m_agenda;
    std::unique_ptr<ModelTester> m_checked;
};

TEST_F(Agenda, AWednesdayShowsAndLoadsItsMondayToSundayAndJumpsToItself) {
    AgendaController& agenda = open();
    const QDate monday = m_wednesday.date().addDays(-2);
    ASSERT_EQ(agenda.week().size(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(agenda.week()[i].date(), monday.addDays(i));
        EXPECT_EQ(agenda.week()[i].time(), m_wednesday.time());
    }
    ASSERT_TRUE(waitUntil([&] {
        const QSet<QDate> asked = requestedDays();
        for (int i = 0; i < 7; ++i) {
            if (!asked.contains(monday.addDays(i))) {
                return false;
            }
        }
        return true;
    }));
    // Attached before start(), which emits its jump during the call: the count is checked straight
    // after, with no wait.
    QSignalSpy jumps(&agenda, &AgendaController::jumpRequested);
    agenda.start();
    ASSERT_EQ(jumps.size(), 1);
    EXPECT_EQ(jumps.first().at(0).toDouble(), agenda.sectionTop(2));
    EXPECT_EQ(agenda.topIndex(), 2);
    EXPECT_EQ(AgendaController::titleOf(QDateTime(QDate(2025, 3, 3), QTime(9, 0))),
              QStringLiteral("Monday, March 3"));
    // Once loaded, the sections hold the days' cards in start order.
    ASSERT_TRUE(waitUntil([&] { return m_cubit->state().loadingDays.isEmpty(); }));
    // Seven headers plus 700 is more than empty sections could fill, so the cards must be adding
    // height.
    EXPECT_GT(agenda.contentHeight(), 7 * AgendaController::kHeaderHeight + 700);
}

// Monday and Tuesday arrive after the jump to Wednesday: their sections grow, and the
// list moves with them so that Wednesday stays at the top instead of an earlier day.
TEST_F(Agenda, DaysArrivingAboveTheDayInViewKeepItInView) {
    AgendaController& agenda = open();
    ASSERT_TRUE(waitUntil([&] { return m_cubit->state().loadingDays.isEmpty(); }));
    // Holding the answers back for 300 ms lets the first jump happen and the old top of Wednesday
    // be read before the sections above it grow.
    FailureRule late;
    late.method = "POST";
    late.pathPrefix = QStringLiteral("/scheduling/v3/scheduling/appointments/search-day");
    late.count = 20;
    late.delayMs = 300;
    m_server->failures().add(late);
    QSignalSpy jumps(&agenda, &AgendaController::jumpRequested);
    agenda.start();
    ASSERT_EQ(jumps.size(), 1);
    const double before = agenda.sectionTop(2);
    agenda.setViewport(jumps.last().at(0).toDouble(), 700);  // the view follows the jump
    ASSERT_TRUE(waitUntil([&] { return agenda.sectionTop(2) > before; }, 5000));
    // Each arrival above may bring its own jump, so only a minimum is fixed. What counts is that
    // the last jump matches where Wednesday is now.
    ASSERT_GE(jumps.size(), 2);
    EXPECT_EQ(jumps.last().at(0).toDouble(), agenda.sectionTop(2));
    EXPECT_EQ(agenda.pinnedSection(), 2);
    EXPECT_EQ(agenda.topIndex(), 2);
}

TEST_F(Agenda, FridaysHeaderAtTheTopSelectsFridayOnceWithOnePulse) {
    AgendaController& agenda = open();
    ASSERT_TRUE(waitUntil([&] { return m_cubit->state().loadingDays.isEmpty(); }));
    agenda.start();
    agenda.setViewport(agenda.sectionTop(2), 700);
    // Positions before the listener is attached select nothing.
    const int pulses = Haptics::heavyImpactCount();
    // Section 4 is Friday, counted from Monday as 0. The pulse counter is shared by the whole
    // process, so it is compared with the value read just before.
    agenda.setViewport(agenda.sectionTop(4), 700);
    EXPECT_EQ(m_day->state().date.date(), m_wednesday.date());
    ASSERT_TRUE(waitUntil([&] { return agenda.following(); }));

    // Wednesday is selected already, so its section at the top brings neither a change nor a
    // pulse.
    agenda.setViewport(agenda.sectionTop(2) + 10, 700);  // within Wednesday: nothing
    EXPECT_EQ(Haptics::heavyImpactCount(), pulses);
    agenda.setViewport(agenda.sectionTop(4), 700);
    EXPECT_EQ(m_day->state().date.date(), m_wednesday.date().addDays(2));
    EXPECT_TRUE(m_day->state().isSelectedDay());
    EXPECT_EQ(Haptics::heavyImpactCount(), pulses + 1);
    EXPECT_EQ(agenda.pinnedTitle(), AgendaController::titleOf(m_wednesday.addDays(2)));
    agenda.setViewport(agenda.sectionTop(4) + 30, 700);  // within Friday
    EXPECT_EQ(Haptics::heavyImpactCount(), pulses + 1);
}

TEST_F(Agenda, PicksOutsideTheWeekMoveItAndPicksInsideLeaveIt) {
    AgendaController& agenda = open();
    agenda.start();
    // Attached after start(), so the opening jump is not counted.
    QSignalSpy jumps(&agenda, &AgendaController::jumpRequested);
    const QList<QDateTime> week = agenda.week();

    m_day->onChanged(m_wednesday.addDays(2));  // inside
    EXPECT_EQ(agenda.week(), week);
    EXPECT_EQ(jumps.size(), 0);

    // Six days after a Wednesday is the Tuesday of the next week. That week begins on Wednesday
    // plus 5, and Tuesday is its section 1.
    const QDateTime nextTuesday = m_wednesday.addDays(6);
    m_day->onChanged(nextTuesday);  // outside
    ASSERT_EQ(agenda.week().first().date(), m_wednesday.date().addDays(5));
    ASSERT_EQ(jumps.size(), 1);
    EXPECT_EQ(jumps.last().at(0).toDouble(), agenda.sectionTop(1));
    EXPECT_FALSE(agenda.following());
    // Tuesday plus 5 is the new week's Sunday, so the load reaches its last day.
    EXPECT_TRUE(waitUntil([&] { return requestedDays().contains(nextTuesday.date().addDays(5)); }));

    // Paging the strip rebuilds around the page's day, even inside the week.
    m_day->onPageChange(nextTuesday.addDays(1));
    EXPECT_EQ(jumps.size(), 2);
}

TEST_F(Agenda, AddsPickOnlyRealMembersAndNothingWhenReadOnly) {
    // The random source picks the first offered member; an "Anyone" lane first in the
    // columns would be picked if it were offered.
    AgendaController& agenda = open([](int) { return 0; });
    // The lane has to go in front of the loaded members. With an empty list it would be the only
    // entry and the pick would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return !m_cubit->state().staffs.isEmpty(); }));
    StaffModel lane = StaffModel::fromJson(
        QJsonObject{{"id", "anyone1"}, {"userId", "anyone1"}, {"firstName", "Anyone"}});
    m_cubit->publish(
        m_cubit->state().copyWith([&lane](AppointmentListState& s) { s.staffs.prepend(lane); }));
    prefs()->setBool(QStringLiteral("isReadOnly"), true);
    EXPECT_TRUE(agenda.readOnly());
    agenda.addInSection(1);
    // Nothing should happen here, so there is no condition to wait for. A short fixed wait gives a
    // late pick time to show itself.
    QTest::qWait(50);
    EXPECT_NE(m_modify->state().kind, ModifyAptState::Kind::SelectedStaffState);
    prefs()->setBool(QStringLiteral("isReadOnly"), false);
    agenda.addInSection(3);
    ASSERT_TRUE(waitUntil(
        [&] { return m_modify->state().kind == ModifyAptState::Kind::SelectedStaffState; }));
    // A missing staff id turns into "anyone" and fails the check as well.
    EXPECT_FALSE(m_modify->state().staff->staffId().value_or("anyone").contains("anyone"));
    // Section 3 is Thursday, the day after Wednesday, and the start is that day's midnight.
    EXPECT_EQ(*m_modify->state().start, QDateTime(m_wednesday.date().addDays(1), QTime(0, 0)));
}

}  // namespace
