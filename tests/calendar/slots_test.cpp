/*
 * Checks the quarter-hour grid behind the day view: which slots are free, which an appointment
 * covers, and how a selection or a lifted card moves over them. TimeslotsCubit takes its date from
 * a DayOfCalendarCubit, which is set before init where availability matters, and then builds its
 * columns from the staff passed in. PickTimeToCreatingAptCubit keeps a separate range, changed by
 * dragging and by events on the shared bus. Clock, shop time zone and preferences are global, so
 * tests that set them must leave them clean.
 */
#include <gtest/gtest.h>

#include "calendar/calendar_support.h"
#include "constants/data_constants.h"
#include "core/events/ui_events.h"
#include "core/storage/preference_keys.h"
#include "screens/appointment/cubit/pick_time_to_creating_apt_cubit.h"
#include "screens/appointment/cubit/timeslots_cubit.h"
#include "support/prefs_fixture.h"
#include "utils/app_clock.h"
#include "utils/haptics.h"

namespace {

// Reduces slots to their ids in list order, so the comparisons below also check the order.
QList<int> ids(const QList<DragItem>& slots) {
    QList<int> out;
    for (const DragItem& d : slots) {
        out.append(d.id);
    }
    return out;
}

// Both ends are included: span(17, 19) is 17, 18, 19.
QList<int> span(int from, int to) {
    QList<int> out;
    for (int i = from; i <= to; ++i) {
        out.append(i);
    }
    return out;
}

class Slots : public ::testing::Test {
protected:
    // The sample times are written in UTC, so a UTC shop keeps the expected slot ids independent
    // of the machine's zone.
    void SetUp() override { shopTimezoneName = QStringLiteral("UTC"); }
    void TearDown() override { shopTimezoneName.clear(); }
};

TEST_F(Slots, WorkingHoursDecideEachQuarter) {
    DayOfCalendarCubit day;
    day.onChanged(QDateTime(QDate(2025, 3, 7), QTime(8, 0)));
    TimeslotsCubit slots(&day, [] { return false; });
    StaffModel mia;
    mia.id = QStringLiteral("s1");
    WorkingHoursModel h;
    h.date = QStringLiteral("2025-03-07T00:00:00Z");
    h.startHour = 9;
    h.startMinute = 30;
    h.endHour = 17;
    h.endMinute = 30;
    mia.workingHours = QList{h};
    StaffModel noHours;
    noHours.id = QStringLiteral("s2");
    slots.init({mia, noHours, StaffModel::genAnyone(1)});
    EXPECT_TRUE(slots.state().availability.contains(QStringLiteral("s1|2025-03-07")));
    // Slot 0 is 06:00 and each slot adds 15 minutes. Slot 14 is therefore 09:30, the first working
    // quarter, and 45 is 17:15, the last; 46 starts at 17:30, when work has ended. Ids outside 0
    // to 75 are refused, as are a member without hours and an unknown id, while the "anyone"
    // column needs no hours.
    struct Case {
        QString staff;
        int slot;
        bool free;
    } cases[] = {{"s1", 13, false},    {"s1", 14, true},     {"s1", 45, true},
                 {"s1", 46, false},    {"s1", -1, false},    {"s1", 76, false},
                 {"s2", 20, false},    {"anyone1", 0, true}, {"anyone1", 75, true},
                 {"nobody", 20, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(slots.availableTime(c.staff, c.slot), c.free) << c.staff.toStdString() << c.slot;
    }
    // Guards the indexing below. The sharing check compares the lists' storage, not their content,
    // so equal but separate copies would fail it.
    ASSERT_EQ(slots.state().staffItems.size(), 3);
    // Every column shares the one set of 76 slots.
    EXPECT_TRUE(slots.state().staffItems[0].slots.isSharedWith(slots.state().staffItems[2].slots));
}

// A change of some columns on the same day reads only those again and ends where a full
// init would; only a change of hours counts as changed availability.
TEST_F(Slots, UpdatedColumnsEndAsAFullInitWould) {
    DayOfCalendarCubit day;
    day.onChanged(QDateTime(QDate(2025, 3, 7), QTime(8, 0)));
    WorkingHoursModel h;
    h.date = QStringLiteral("2025-03-07T00:00:00Z");
    h.startHour = 9;
    h.endHour = 17;
    StaffModel mia;
    mia.id = QStringLiteral("s1");
    mia.workingHours = QList{h};
    StaffModel ava;
    ava.id = QStringLiteral("s2");
    AppointmentModel apt;
    apt.id = QStringLiteral("a1");
    apt.fromDate = QStringLiteral("2025-03-07T10:00:00.000Z");
    apt.toDate = QStringLiteral("2025-03-07T10:30:00.000Z");
    ava.appointments = QList{apt};
    TimeslotsCubit slots(&day, [] { return false; });
    slots.init({mia, ava});

    // A booking more for Mia: her slots' availability stays.
    StaffModel miaBooked = mia;
    AppointmentModel second = apt;
    second.id = QStringLiteral("a2");
    second.fromDate = QStringLiteral("2025-03-07T11:00:00.000Z");
    second.toDate = QStringLiteral("2025-03-07T12:00:00.000Z");
    miaBooked.appointments = QList{second};
    // False means that no column's availability changed, not that nothing was updated.
    EXPECT_FALSE(slots.updateColumns({miaBooked, ava}));
    // Hours for Ava: her column's availability changes.
    StaffModel avaWorking = ava;
    avaWorking.workingHours = QList{h};
    EXPECT_TRUE(slots.updateColumns({miaBooked, avaWorking}));
    EXPECT_TRUE(slots.availableTime(QStringLiteral("s2"), 20));
    // A booking more for Mia before her other one, and Ava's moved half an hour on.
    StaffModel miaTwice = miaBooked;
    AppointmentModel early = second;
    early.id = QStringLiteral("a3");
    early.fromDate = QStringLiteral("2025-03-07T09:00:00.000Z");
    early.toDate = QStringLiteral("2025-03-07T09:30:00.000Z");
    miaTwice.appointments = QList{early, second};
    StaffModel avaMoved = avaWorking;
    AppointmentModel moved = apt;
    moved.fromDate = QStringLiteral("2025-03-07T10:30:00.000Z");
    moved.toDate = QStringLiteral("2025-03-07T11:00:00.000Z");
    avaMoved.appointments = QList{moved};
    EXPECT_FALSE(slots.updateColumns({miaTwice, avaMoved}));

    // A second cubit built from the final columns gives the reference. Comparing whole states also
    // catches entries left over from the earlier updates, such as the old 10:00 position of Ava's
    // booking.
    TimeslotsCubit fresh(&day, [] { return false; });
    fresh.init({miaTwice, avaMoved});
    EXPECT_EQ(slots.state(), fresh.state());
    EXPECT_EQ(slots.getStaff(QStringLiteral("s1"))->appointments, miaTwice.appointments);

    // Other members than before: a full init.
    StaffModel zoe;
    zoe.id = QStringLiteral("s3");
    // Zoe has no hours, yet the result is true because the set of members itself changed.
    EXPECT_TRUE(slots.updateColumns({zoe}));
    ASSERT_EQ(slots.state().staffItems.size(), 1);
    EXPECT_EQ(slots.state().staffItems[0].staffId, QStringLiteral("s3"));
}

TEST_F(Slots, AnAppointmentCoversItsRoundedQuartersExtrasAndMidnightIncluded) {
    // Ends round to the nearest quarter and the end quarter is left out. 09:08 becomes 09:15;
    // 09:53 becomes 10:00, giving three quarters, but 09:52 becomes 09:45, giving two. In this
    // table 09:00 is id 16, so ids count from 05:00, not from 06:00 as in the availability cases.
    struct Case {
        const char* from;
        const char* to;
        const char* extraEnd;
        QList<int> covered;
    } cases[] = {
        {"2025-03-07T09:08:00Z", "2025-03-07T09:53:00Z", nullptr, span(17, 19)},
        {"2025-03-07T09:08:00Z", "2025-03-07T09:52:00Z", nullptr, span(17, 18)},
        {"2025-03-07T09:08:00Z", "2025-03-07T09:12:00Z", nullptr, {}},  // one rounded quarter
        {"2025-03-07T09:00:00Z", "2025-03-07T10:00:00Z", "2025-03-07T11:00:00Z", span(16, 23)},
        {"2025-03-07T23:30:00Z", "2025-03-08T00:30:00Z", nullptr, span(74, 77)},
    };
    for (const Case& c : cases) {
        AppointmentModel a = item("a", "G", "s1", c.from, c.to);
        // The extra starts where the main item ends, so 09:00 to 10:00 plus an hour covers eight
        // quarters, 16 to 23.
        if (c.extraEnd) {
            a.metadata->includedItems = QList{item("x", "G", "s1", c.to, c.extraEnd)};
        }
        EXPECT_EQ(ids(TimeslotsCubit::calculateTimeslotOfApt(a)), c.covered) << c.from;
    }
}

class Pick : public PrefsFixture {};

TEST_F(Pick, TheRangeGrowsShrinksAndFollowsTheForms) {
    PickTimeToCreatingAptCubit pick;
    auto slots = [&pick] { return ids(pick.state().selectedSlots); };
    pick.onSelectedTime(DragItem{10}, QStringLiteral("s1"));
    // Entering a slot past the end fills the gap up to it. Entering one inside the range drops it
    // and all after it, so 12 leaves 10 to 11, and the first slot of a longer range empties it. A
    // slot before the start becomes the whole selection, and entering the last selected slot again
    // changes nothing.
    struct Step {
        int enter;
        QList<int> after;
    } steps[] = {{13, span(10, 13)},
                 {12, span(10, 11)},
                 {15, span(10, 15)},
                 {9, {9}},
                 {9, {9}},
                 {10, span(9, 10)},
                 {9, {}}};
    for (const Step& s : steps) {
        pick.onDragging(DragItem{s.enter});
        EXPECT_EQ(slots(), s.after) << s.enter;
    }
    EXPECT_EQ(pick.state().staffId, QStringLiteral("s1"));

    // The forms move and stretch the range through the bus.
    auto post = [](auto event) {
        EventBusManager::eventBus().fire(event);
        // Lets the event loop run, so the cubit has handled the event before the range is read.
        spinFor(10);
    };
    pick.onSelectedTime(DragItem{16}, QStringLiteral("s1"));
    pick.onDragging(DragItem{19});
    // 05:45 lies before slot 0 at 06:00, so the range stays where it was.
    post(UpdateTheBlockSelectedStartTime{5, 45});
    EXPECT_EQ(slots(), span(16, 19));
    // 10:20 falls to the 10:15 quarter, slot 17, and the range keeps its length of four.
    post(UpdateTheBlockSelectedStartTime{10, 20});
    EXPECT_EQ(slots(), span(17, 20));
    post(UpdateTheBlockSelectedTime{70});  // 60 minutes shown, 10 more: a remainder
    EXPECT_EQ(slots(), span(17, 20));
    // 90 minutes are six quarters, counted from the unchanged start: 17 to 22.
    post(UpdateTheBlockSelectedTime{90});
    EXPECT_EQ(slots(), span(17, 22));
    post(UpdateTheBlockSelectedTime{15});
    EXPECT_EQ(slots(), QList<int>{17});
    post(UpdateTheBlockSelectedTime{0});
    EXPECT_EQ(slots(), QList<int>{});

    // Emptied first, so an empty state afterwards shows that read-only mode refused the new
    // selection.
    pick.clear();
    prefs()->setBool(PrefKeys::isReadOnly, true);
    pick.onSelectedTime(DragItem{10}, QStringLiteral("s1"));
    EXPECT_TRUE(pick.state().isEmpty());
}

TEST_F(Pick, PulsesAtMostEveryTenthOfASecond) {
    QDateTime now(QDate(2030, 1, 1), QTime(9, 0));
    AppClock::setSource([&now] { return now; });
    PickTimeToCreatingAptCubit pick;
    pick.onSelectedTime(DragItem{10}, QStringLiteral("s1"));
    // Taken after the selection, so only pulses from dragging are counted. The drag at 0 ms
    // pulses, the one at 50 ms is too soon, and the one at 110 ms pulses again.
    const int before = Haptics::heavyImpactCount();
    pick.onDragging(DragItem{11});
    now = now.addMSecs(50);
    pick.onDragging(DragItem{12});
    now = now.addMSecs(60);
    pick.onDragging(DragItem{13});
    EXPECT_EQ(Haptics::heavyImpactCount() - before, 2);
    // The clock source holds a reference to the local now, so it must be removed before this test
    // returns.
    AppClock::setSource({});
}

TEST_F(Slots, ALiftedCardFollowsThePointerUntilTheDragEnds) {
    DayOfCalendarCubit day;
    TimeslotsCubit slots(&day, [] { return false; });
    const AppointmentModel apt =
        item("a", "G", "s1", "2025-03-07T09:00:00Z", "2025-03-07T10:00:00Z");
    slots.onDragging(DragItem{3}, 1, QStringLiteral("s2"));  // nothing lifted: nothing moves
    EXPECT_FALSE(slots.state().draggingItem);
    slots.onStartDrag(StaffItem{0,
                                QStringLiteral("s1"),
                                QStringLiteral("a"),
                                0,
                                {DragItem{12}, DragItem{13}, DragItem{14}, DragItem{15}}},
                      apt);
    // The entered slot becomes the card's first and its length of four is kept, hence 20 to 23.
    // The column changes too, but the appointment id stays.
    slots.onDragging(DragItem{20}, 2, QStringLiteral("s3"));
    ASSERT_TRUE(slots.state().draggingItem);
    EXPECT_EQ(ids(slots.state().draggingItem->slots), span(20, 23));
    EXPECT_EQ(slots.state().draggingItem->staffId, QStringLiteral("s3"));
    EXPECT_EQ(slots.state().draggingItem->aptItemId, QStringLiteral("a"));
    slots.onReschedule();
    EXPECT_FALSE(slots.state().draggingItem);
    EXPECT_FALSE(slots.state().selectedApt);
}

TEST_F(CalendarFixture, TheDemoDaysColumnsGetTheirSlots) {
    AppointmentListCubit& cubit = start();
    TimeslotsCubit slots(m_day.get(), [] { return false; });
    slots.init(StaffRepo::ins().getStaffInDay(m_day->state().date));
    const auto& items = slots.state().staffItems;
    ASSERT_EQ(items.size(), cubit.state().staffs.size());
    EXPECT_EQ(items[0].staffId, QStringLiteral("anyone"));
    EXPECT_TRUE(slots.availableTime(QStringLiteral("anyone"), 0));
    qsizetype cards = 0;
    // The total over all columns must equal the number of placed appointments, so a dropped or
    // doubled card shows up here.
    for (const StaffModel& s : cubit.state().staffs) {
        cards += s.appointments->size();
    }
    EXPECT_EQ(slots.state().appointmentsOfStaff.size(), cards);
}

}  // namespace
