/*
 * Checks how appointments become calendar content: the month grid, the grouping of service items
 * into cards, the packing of columns, live events merged into loaded days, and day and month loads
 * from a test server. The first tests call static helpers with made-up items. The later ones start
 * a cubit through the fixture, fire events on the shared bus or move m_day, and read the cubit's
 * state after a spin or a wait. isSharedWith() is used where a list has to be the very same one,
 * not just an equal one.
 */
#include <gtest/gtest.h>
#include <functional>

#include "calendar/calendar_support.h"
#include "constants/data_constants.h"
#include "core/events/appointment_events.h"
#include "screens/appointment_list/appointment_utils.h"
#include "support/coro_wait.h"

namespace {

TEST(CalendarGrid, MonthGridRunsSixWeeksFromTheMondayOnOrBeforeTheFirst) {
    struct Case {
        QDate anyDay;
        QDate start;
    } cases[] = {
        {QDate(2024, 1, 17), QDate(2024, 1, 1)},    // the first is a Monday
        {QDate(2025, 6, 30), QDate(2025, 5, 26)},   // the first is a Sunday
        {QDate(2025, 3, 9), QDate(2025, 2, 24)},    // US spring clock change
        {QDate(2025, 11, 2), QDate(2025, 10, 27)},  // US autumn clock change
    };
    for (const Case& c : cases) {
        // June 2025 begins on a Sunday, so its grid goes back six days to Monday 26 May. The
        // months with a clock change would show a count made in hours, as one of their days has 23
        // or 25.
        EXPECT_EQ(AppointmentListCubit::gridStart(c.anyDay), c.start)
            << c.anyDay.toString().toStdString();
        // Six weeks are 42 days, so the first and the last are 41 apart.
        EXPECT_EQ(AppointmentListCubit::gridStart(c.anyDay).daysTo(
                      AppointmentListCubit::gridEnd(c.anyDay)),
                  41);
    }
    EXPECT_EQ(AppointmentListCubit::dayKeyFor(QDateTime(QDate(2025, 1, 5), QTime(23, 59))),
              QStringLiteral("2025-01-05"));
}

TEST(CalendarGrouping, OneRecordPerBookingAndMemberWithTheOtherItemsCarried) {
    // Shared by the whole process, so the last line of the test clears it.
    shopTimezoneName = QStringLiteral("UTC");
    // The arguments are id, booking, member, start and end. solo has no booking id and stands
    // alone. In G the earlier g-09 becomes X's card although g-10 is listed first, and Y gets a
    // separate card. g-none has no member and becomes neither a card nor an extra of X's.
    const QList<AppointmentModel> items{
        item("solo", "", "X", "2030-03-04T08:00:00Z", "2030-03-04T08:30:00Z"),
        item("g-10", "G", "X", "2030-03-04T10:00:00Z", "2030-03-04T10:30:00Z"),
        item("g-09", "G", "X", "2030-03-04T09:00:00Z", "2030-03-04T10:00:00Z"),
        item("g-0930", "G", "Y", "2030-03-04T09:30:00Z", "2030-03-04T10:00:00Z"),
        item("g-none", "G", "", "2030-03-04T09:45:00Z", "2030-03-04T10:00:00Z"),
    };
    const auto grouped = AppointmentUtils::groupAptList(items);
    ASSERT_EQ(idsOf(grouped), (QStringList{"solo", "g-09", "g-0930"}));
    ASSERT_EQ(idsOf(*grouped[1].metadata->includedItems), QStringList{"g-10"});
    EXPECT_EQ(grouped[1].metadata->includedItems->first().metadata->isMain, false);

    // A record that already carries its extras groups to itself, extras kept.
    const auto again = AppointmentUtils::groupAptList({grouped[1], grouped[2]});
    ASSERT_EQ(idsOf(again), (QStringList{"g-09", "g-0930"}));
    EXPECT_EQ(idsOf(*again[0].metadata->includedItems), QStringList{"g-10"});
    // Extras of another member carried by a main item go to that member's record.
    AppointmentModel carried = grouped[1];
    // The appended record drops its own extras, so the nesting stays one level deep.
    carried.metadata->includedItems->append(
        grouped[2].copyWith([](AppointmentModel& a) { a.metadata->includedItems.reset(); }));
    EXPECT_EQ(idsOf(AppointmentUtils::groupAptList({carried})), (QStringList{"g-09", "g-0930"}));
    shopTimezoneName.clear();
}

TEST(CalendarColumns, AnyoneBookingsPackFirstFitInTheirOrder) {
    const auto a = item("a", "A", "X", "2030-03-04T09:00:00Z", "2030-03-04T10:00:00Z");
    const auto b = item("b", "B", "X", "2030-03-04T09:30:00Z", "2030-03-04T10:30:00Z");
    const auto c = item("c", "C", "X", "2030-03-04T10:00:00Z", "2030-03-04T11:00:00Z");
    // Each booking goes into the first lane with room. b overlaps a and opens a second lane; c
    // starts just as a ends, which is no overlap, and goes back to the first.
    auto lanes = AppointmentListCubit::groupNonOverlappingRanges({a, b, c});
    ASSERT_EQ(lanes.size(), 2);
    EXPECT_EQ(idsOf(lanes[0]), (QStringList{"a", "c"}));
    EXPECT_EQ(idsOf(lanes[1]), QStringList{"b"});
    // The order given decides, not the start time: b takes the first lane and a the second. c
    // still overlaps b until 10:30, so it follows a.
    lanes = AppointmentListCubit::groupNonOverlappingRanges({b, a, c});
    EXPECT_EQ(idsOf(lanes[0]), QStringList{"b"});
    EXPECT_EQ(idsOf(lanes[1]), (QStringList{"a", "c"}));
}

TEST(CalendarColumns, ClustersRunToTheLatestEndExtrasIncluded) {
    // Joins the ids of each group with commas, so one comparison of strings covers both the
    // members and their order.
    auto ids = [](const QList<QList<AppointmentModel>>& groups) {
        QStringList out;
        for (const auto& g : groups) {
            out.append(idsOf(g).join(','));
        }
        return out;
    };
    const auto touching = AppointmentListCubit::computeOverlapGroups(
        {item("a", "A", "X", "2030-03-04T09:00:00Z", "2030-03-04T10:00:00Z"),
         item("b", "B", "X", "2030-03-04T10:00:00Z", "2030-03-04T10:30:00Z")});
    EXPECT_EQ(ids(touching), (QStringList{"a", "b"}));

    // s2 starts an hour after s1 ends but still belongs here, because long runs until 12:00: a
    // cluster ends at the latest end so far, not at that of its last member. The result is in
    // order of start, whatever the order of the input.
    const auto around = AppointmentListCubit::computeOverlapGroups(
        {item("s2", "B", "X", "2030-03-04T11:00:00Z", "2030-03-04T11:30:00Z"),
         item("long", "A", "X", "2030-03-04T09:00:00Z", "2030-03-04T12:00:00Z"),
         item("s1", "C", "X", "2030-03-04T09:30:00Z", "2030-03-04T10:00:00Z")});
    EXPECT_EQ(ids(around), QStringList{"long,s1,s2"});

    AppointmentModel withExtra =
        item("m", "A", "X", "2030-03-04T09:00:00Z", "2030-03-04T10:00:00Z");
    // m itself ends at 10:00; only its extra, which runs to 11:00, reaches the 10:30 start of
    // late.
    withExtra.metadata->includedItems =
        QList{item("x", "A", "X", "2030-03-04T10:00:00Z", "2030-03-04T11:00:00Z")};
    const auto extended = AppointmentListCubit::computeOverlapGroups(
        {withExtra, item("late", "B", "X", "2030-03-04T10:30:00Z", "2030-03-04T10:45:00Z")});
    EXPECT_EQ(ids(extended), QStringList{"m,late"});
}

// ---- live merges ------------------------------------------------------------------------

class CalendarMerges : public CalendarFixture {
protected:
    // Day A and B loaded (A with one booking), C not loaded; counts as the service said.
    void seed() {
        // start() brings up the cubit, so seed() has to run before watch() and post().
        start();
        AppointmentListState s = m_cubit->state();
        s.visibleDays.insert(
            kA, {item("a1", "GA", kX, "2030-03-04T15:00:00Z", "2030-03-04T16:00:00Z")});
        // An empty list marks a loaded day without bookings. C gets no entry at all, which is what
        // makes it a day that is not loaded.
        s.visibleDays.insert(kB, {});
        s.monthCounts.insert(kA, 1);
        m_cubit->publish(s);
    }
    // Fires one event and gives the cubit 30 ms to merge it. m_lastEmitted then tells whether a
    // state change came out in that time; without watch() nothing is counted and it stays false.
    void post(auto event) {
        const int before = m_emits;
        EventBusManager::eventBus().fire(std::move(event));
        spinFor(30);
        m_lastEmitted = m_emits != before;
    }
    // A day that is not loaded reads as empty here, so a test that needs the difference asks
    // visibleDays.contains().
    QStringList day(const QString& key) const {
        return idsOf(m_cubit->state().visibleDays.value(key));
    }
    int count(const QString& key) const { return m_cubit->state().monthCounts.value(key, 0); }

    void SetUp() override { CalendarFixture::SetUp(); }
    void watch() {
        QObject::connect(m_cubit.get(), &BaseCubit::stateChanged, [this] { ++m_emits; });
    }

    const QString kA = QStringLiteral("2030-03-04");
    const QString kB = QStringLiteral("2030-03-05");
    const QString kC = QStringLiteral("2030-03-06");
    const QString kX = QStringLiteral("user-staff-1");
    const QString kY = QStringLiteral("user-staff-2");
    // Raised by the connection made in watch(); post() compares it before and after an event.
    int m_emits = 0;
    bool m_lastEmitted = false;
};

TEST_F(CalendarMerges, CreatesAndTheirEchoesCountOnce) {
    seed();
    watch();
    // Three services of two members on a loaded day: two cards, one booking.
    const QList<AppointmentModel> created{
        item("n1", "GN", kX, "2030-03-04T17:00:00Z", "2030-03-04T17:30:00Z"),
        item("n2", "GN", kX, "2030-03-04T17:30:00Z", "2030-03-04T18:00:00Z"),
        item("n3", "GN", kY, "2030-03-04T17:00:00Z", "2030-03-04T17:45:00Z")};
    post(NewAptEvent{created});
    // n1 and n2 share booking and member, so n1's card stands for both; n3 belongs to another
    // member and gets its own. The count goes by bookings, not cards: 1 + 1 = 2.
    EXPECT_EQ(day(kA), (QStringList{"a1", "n1", "n3"}));
    EXPECT_EQ(count(kA), 2);
    post(NewAptEvent{created});
    EXPECT_EQ(day(kA), (QStringList{"a1", "n1", "n3"}));
    EXPECT_EQ(count(kA), 2);
    // The realtime echo replaces each member's card in place.
    auto echo = created;
    // Only n1 is marked. Index 1 below is its place right after a1, which shows that the card was
    // not moved to the end.
    echo[0].note = QStringLiteral("echo");
    post(FirebaseAptEvent{echo});
    EXPECT_EQ(day(kA), (QStringList{"a1", "n1", "n3"}));
    EXPECT_EQ(m_cubit->state().visibleDays.value(kA)[1].note, QStringLiteral("echo"));
    EXPECT_EQ(count(kA), 2);

    // A day that is not loaded moves by one until the month is read again.
    post(NewAptEvent{{item("c1", "GC", kX, "2030-03-06T15:00:00Z", "2030-03-06T16:00:00Z")}});
    EXPECT_EQ(count(kC), 1);
    // An entry for C would mark the day as loaded while it held nothing but this one booking.
    EXPECT_FALSE(m_cubit->state().visibleDays.contains(kC));
}

TEST_F(CalendarMerges, MovesDeletesBlockedTimeAndStatus) {
    seed();
    watch();
    // The booking moves from A to B: A loses it, B gains it.
    post(UpdateAptEvent{{item("a1", "GA", kX, "2030-03-05T15:00:00Z", "2030-03-05T16:00:00Z")}});
    // The event carries only the new time, so the old day has to be found among the loaded ones
    // and not from the record's dates.
    EXPECT_TRUE(day(kA).isEmpty());
    EXPECT_EQ(day(kB), QStringList{"a1"});
    EXPECT_EQ(count(kA), 0);
    EXPECT_EQ(count(kB), 1);

    // A blocked time comes and goes without touching a count.
    AppointmentModel block = item("blk", "blk", kX, "2030-03-05T18:00:00Z", "2030-03-05T19:00:00Z");
    // The type is what keeps the record out of the counts; on the day it is a card like the
    // others.
    block.type = QStringLiteral("BLOCKED");
    post(NewAptEvent{{block}});
    EXPECT_EQ(day(kB), (QStringList{"a1", "blk"}));
    post(DeleteAppointmentEvent{block});
    EXPECT_EQ(day(kB), QStringList{"a1"});
    EXPECT_EQ(count(kB), 1);

    // A status change keeps the card with its new status, counts as they were.
    AppointmentModel closed;
    // The item id is left out, so the card has to be found by its booking.
    closed.appointmentId = QStringLiteral("GA");
    closed.status = BookingStatus::CLOSE;
    post(UpdateAptStatusEvent{closed});
    EXPECT_EQ(m_cubit->state().visibleDays.value(kB).first().status, BookingStatus::CLOSE);

    // The realtime deletion of the whole document, then its echo: one decrease.
    AppointmentModel gone;
    // Again no item id: the booking's id alone has to clear its cards off the day.
    gone.appointmentId = QStringLiteral("GA");
    gone.fromDate = QStringLiteral("2030-03-05T15:00:00Z");
    post(DeleteAppointmentEvent{gone});
    EXPECT_TRUE(day(kB).isEmpty());
    EXPECT_EQ(count(kB), 0);
    AppointmentModel deletedDoc =
        item("a1", "GA", kX, "2030-03-05T15:00:00Z", "2030-03-05T16:00:00Z");
    // The echo brings the full record, marked as deleted. GA is already off the day, so the count
    // must not drop again and no state is emitted.
    deletedDoc.status = BookingStatus::DELETE;
    post(FirebaseAptEvent{{deletedDoc}});
    EXPECT_EQ(count(kB), 0);
    EXPECT_FALSE(m_lastEmitted);

    // A record without metadata leaves; an empty event changes nothing.
    post(NewAptEvent{{item("b2", "GB", kX, "2030-03-05T20:00:00Z", "2030-03-05T20:30:00Z")}});
    AppointmentModel bare;
    // The id is all this record has, so the card has to be found by it.
    bare.id = QStringLiteral("b2");
    post(FirebaseAptEvent{{bare}});
    EXPECT_TRUE(day(kB).isEmpty());
    post(UpdateAptEvent{{}});
    EXPECT_FALSE(m_lastEmitted);
}

TEST_F(CalendarMerges, NothingArrivesAfterClose) {
    seed();
    // The cubit object lives on after close() and its state can still be read; what must have
    // stopped is its handling of events.
    m_cubit->close();
    EventBusManager::eventBus().fire(
        NewAptEvent{{item("late", "GL", kX, "2030-03-04T17:00:00Z", "2030-03-04T18:00:00Z")}});
    spinFor(30);
    EXPECT_EQ(day(kA), QStringList{"a1"});
}

// ---- loading against the stand-in -----------------------------------------------------

TEST_F(CalendarFixture, DemoDayGetsAnyoneLanesAheadOfTheStaffColumns) {
    AppointmentListCubit& cubit = start();
    const QList<StaffModel>& columns = cubit.state().staffs;
    ASSERT_GE(columns.size(), 6);
    EXPECT_EQ(columns[0].id, QStringLiteral("anyone"));
    EXPECT_EQ(columns[1].id, QStringLiteral("anyone1"));
    EXPECT_FALSE(columns[2].id->contains(QStringLiteral("anyone")));
    // Three bookings without a member are spread over the two lanes, none of them lost or listed
    // twice.
    EXPECT_EQ(columns[0].appointments->size() + columns[1].appointments->size(), 3);
    // The two-service booking is one card carrying its extra; the shared booking has a
    // card in each member's column.
    int shared = 0;
    bool twoService = false;
    // Skips the two lanes and goes through the members' columns only.
    for (const StaffModel& c : columns.mid(2)) {
        for (const AppointmentModel& a : *c.appointments) {
            shared += a.appointmentId == QStringLiteral("grp-94") ? 1 : 0;
            twoService = twoService || (a.id == QStringLiteral("apt-93") &&
                                        a.metadata->includedItems->size() == 1);
            EXPECT_TRUE(a.isLite);
        }
        // The lookup by member and day has to hand out the column's own list, not an equal copy.
        EXPECT_TRUE(cubit.state()
                        .aptsForStaffDay(c.staffId(), m_day->state().date)
                        .isSharedWith(*c.appointments));
    }
    EXPECT_EQ(shared, 2);
    EXPECT_TRUE(twoService);
    EXPECT_FALSE(cubit.state().monthCounts.isEmpty());
    EXPECT_FALSE(cubit.aptsByCustomer().isEmpty());

    // An identical reload emits no new columns; a note change replaces one column only.
    settle();
    // This copy shares its buffer with the cubit's list. While isSharedWith() holds, the cubit has
    // not put a new list in its place.
    const QList<StaffModel> before = cubit.state().staffs;
    cubit.filterAppointment();
    EXPECT_TRUE(cubit.state().staffs.isSharedWith(before));
    // Column 2 is the first one of a staff member. The edit leaves time and member alone, so no
    // other column has a reason to change.
    AppointmentModel edited = before[2].appointments->first();
    edited.note = QStringLiteral("bring photos");
    EventBusManager::eventBus().fire(UpdateAptEvent{{edited}});
    ASSERT_TRUE(waitUntil([&] { return !cubit.state().staffs.isSharedWith(before); }));
    const QList<StaffModel>& after = cubit.state().staffs;
    EXPECT_FALSE(after[2].appointments->isSharedWith(*before[2].appointments));
    // Starts behind the edited column; the lists from there on must be the very same buffers as
    // before.
    for (qsizetype i = 3; i < after.size(); ++i) {
        EXPECT_TRUE(after[i].appointments->isSharedWith(*before[i].appointments)) << i;
    }
}

// Live merges rebuild only the columns and customers they touch: after each kind of merge
// the columns and the customers' lists are what building them afresh gives.
TEST_F(CalendarFixture, MergedColumnsEqualColumnsBuiltAfresh) {
    AppointmentListCubit& cubit = start();
    settle();
    const QList<StaffModel> columns = cubit.state().staffs;
    ASSERT_GE(columns.size(), 4);
    // The first two columns behind the lanes: one gives the booking that is moved and removed, the
    // other receives the new one.
    const QString mine = columns[2].staffId().value_or(QString());
    const QString other = columns[3].staffId().value_or(QString());
    ASSERT_FALSE(columns[2].appointments->isEmpty());
    const AppointmentModel first = columns[2].appointments->first();
    const QString customer = AppointmentListCubit::customerOf(first).value_or(QString());
    ASSERT_FALSE(customer.isEmpty());

    // The same customer booked with another member; the first booking later; the new
    // booking deleted; a realtime record without metadata (the booking left the day).
    AppointmentModel added =
        item("merge-new", "grp-merge", other, "2030-06-05T16:00:00Z", "2030-06-05T17:00:00Z");
    // The customer is set both on the record and in its metadata, so the two agree.
    added.customerId = customer;
    added.metadata->customerId = customer;
    AppointmentModel later = first;
    // Half an hour later, written back as UTC text because the model keeps its times as strings.
    later.fromDate = first.fDate()->addSecs(30 * 60).toUTC().toString(Qt::ISODateWithMs);
    later.toDate = first.tDate()->addSecs(30 * 60).toUTC().toString(Qt::ISODateWithMs);
    AppointmentModel gone;
    gone.id = first.id;
    const auto fire = [](auto event) {
        EventBusManager::eventBus().fire(std::move(event));
        spinFor(30);
    };
    // The order matters: each merge works on the state left by the one before, and "deleted"
    // removes the booking that "added" brought in.
    const QList<std::pair<const char*, std::function<void()>>> merges{
        {"added", [&] { fire(NewAptEvent{{added}}); }},
        {"moved", [&] { fire(UpdateAptEvent{{later}}); }},
        {"deleted", [&] { fire(DeleteAppointmentEvent{added}); }},
        {"left", [&] { fire(FirebaseAptEvent{{gone}}); }},
    };
    for (const auto& [name, merge] : merges) {
        // Puts the name of the merge into the message of a check that fails.
        SCOPED_TRACE(name);
        const QList<StaffModel> before = cubit.state().staffs;
        merge();
        const QList<StaffModel> merged = cubit.state().staffs;
        // Makes sure that the merge changed something; on untouched columns the comparison below
        // would prove nothing.
        EXPECT_FALSE(merged.isSharedWith(before));
        // Copied before filterAppointment() runs, so the lists left by the merge can be compared
        // with those after the full build.
        const QHash<QString, QList<AppointmentModel>> customers = cubit.aptsByCustomer();
        // Columns that are not the cubit's own last ones are built from scratch.
        AppointmentListState copy = cubit.state();
        // detach() keeps the contents equal but gives the list its own buffer, so the cubit does
        // not take it for its last one.
        copy.staffs.detach();
        cubit.publish(copy);
        cubit.filterAppointment();
        EXPECT_EQ(cubit.state().staffs, merged);
        EXPECT_EQ(cubit.aptsByCustomer(), customers);
    }
    const auto column = [&cubit](const QString& id) {
        return idsOf(cubit.state().getStaff(id)->appointments.value_or(QList<AppointmentModel>{}));
    };
    // By now the first booking has left the day and the new one has been deleted, so neither may
    // remain in its column.
    EXPECT_FALSE(column(mine).contains(first.id.value_or(QString())));
    EXPECT_FALSE(column(other).contains(QStringLiteral("merge-new")));
}

TEST_F(CalendarFixture, ThreeQuickPicksPrefetchOnlyAroundTheLast) {
    CalendarEnv env;
    // The picks below follow each other well within this delay, so each one overtakes the prefetch
    // of the one before.
    env.prefetchMs = 150;
    AppointmentListCubit& cubit = start(env);
    const QDateTime today = m_day->state().date;
    const int before = requestsTo(QStringLiteral("/search-day"));
    for (int i : {5, 6, 7}) {
        // m_day has to move first, since onChangeDate() is given no date and goes by the one
        // selected there.
        m_day->onChanged(today.addDays(i));
        cubit.onChangeDate();
    }
    ASSERT_TRUE(waitUntil([&] { return requestsTo(QStringLiteral("/search-day")) == before + 4; }));
    // Twice the prefetch delay. A prefetch left over from an earlier pick, such as day 4 for the
    // pick of day 5, would have gone out by now and raised the count.
    spinFor(300);
    // The three picks, then only day 8: day 6 is loaded already.
    EXPECT_EQ(requestsTo(QStringLiteral("/search-day")), before + 4);
    EXPECT_TRUE(
        cubit.state().visibleDays.contains(AppointmentListCubit::dayKeyFor(today.addDays(8))));
    EXPECT_TRUE(cubit.state().loadingDays.isEmpty());
}

TEST_F(CalendarFixture, MonthCountsFollowPagingWithTheirDebounce) {
    CalendarEnv env;
    env.monthCountsMs = 100;
    AppointmentListCubit& cubit = start(env);
    // Dereferenced without a check, so start() has to have loaded the first month's counts by now.
    const QDate anchor = *cubit.state().loadedMonthAnchor;
    const int before = requestsTo(QStringLiteral("/month-counts"));
    // Within the anchor's month: nothing. Away and straight back: the other month loads.
    m_day->onPageChange(QDateTime(anchor.addDays(10), QTime(9, 0)));
    cubit.onChangeDate();
    // Both pagings fall within the 100 ms delay. The way back asks for nothing, as that month is
    // loaded, and does not cancel the waiting load. One request goes out, and the anchor ends up a
    // month ahead of the page.
    m_day->onPageChange(QDateTime(anchor.addMonths(1), QTime(9, 0)));
    cubit.onChangeDate();
    m_day->onPageChange(QDateTime(anchor, QTime(9, 0)));
    cubit.onChangeDate();
    ASSERT_TRUE(waitUntil([&] { return cubit.state().loadedMonthAnchor == anchor.addMonths(1); }));
    EXPECT_EQ(requestsTo(QStringLiteral("/month-counts")), before + 1);
}

TEST_F(CalendarFixture, FailedDayLoadWarnsAndClearsItsMark) {
    AppointmentListCubit& cubit = start();
    // Set for the path of the day search, after start() has made its own loads, so the loadDay()
    // below is what meets it.
    m_server->failures().add(
        {"POST", QStringLiteral("/scheduling/v3/scheduling/appointments/search-day"), 1, 500});
    const QDateTime far(QDate(2031, 2, 3), QTime(10, 0));
    runTask(cubit.loadDay(far));
    EXPECT_TRUE(hasLog(QStringLiteral("loadDay error")));
    // The mark has to go on failure too, or the day would look as if it were still loading. An
    // entry in visibleDays would be just as wrong, since an empty one reads as a loaded day
    // without bookings.
    EXPECT_TRUE(cubit.state().loadingDays.isEmpty());
    EXPECT_FALSE(cubit.state().visibleDays.contains(QStringLiteral("2031-02-03")));
    // An envelope without data clears the mark too.
    m_server->failures().add({"POST",
                              QStringLiteral("/scheduling/v3/scheduling/appointments/search-day"),
                              1, 0, 0, false, QByteArray(R"({"success":true,"data":null})")});
    runTask(cubit.loadDay(far));
    EXPECT_TRUE(cubit.state().loadingDays.isEmpty());
}

}  // namespace
