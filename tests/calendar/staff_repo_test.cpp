/*
 * Checks who counts as working on a given day, and how working hours are fetched in month pieces,
 * merged into the staff list and tracked day by day. The day tests push staff straight into the
 * StaffRepo singleton and read the answer back. The hours tests run its coroutines against the
 * fixture's local server and then look at the request bodies recorded there; they call getStaffs
 * first, since the list that hours are merged into comes from it. The last test moves AppClock to
 * see how the start-up cache judges its own age.
 */
#include <gtest/gtest.h>

#include <QJsonArray>

#include "calendar/calendar_support.h"
#include "constants/data_constants.h"
#include "core/storage/calendar_bootstrap_cache.h"
#include "support/coro_wait.h"
#include "utils/app_clock.h"

namespace {

StaffModel member(const QString& id, std::optional<WorkingHoursModel> day = std::nullopt) {
    StaffModel s;
    s.id = id;
    s.userId = "user-" + id;
    s.firstName = id;
    if (day) {
        s.workingHours = QList<WorkingHoursModel>{*day};
    }
    return s;
}

// enabled and timeOff are optional so that an entry which says nothing can be told apart from one
// that says false. The hours stay at 09:00 to 17:00, so only the flags and the date make entries
// differ.
WorkingHoursModel hours(const QString& date, std::optional<bool> enabled,
                        std::optional<bool> timeOff = std::nullopt) {
    WorkingHoursModel h;
    h.date = date;
    h.enabled = enabled;
    h.staffHaveTimeOff = timeOff;
    h.startHour = 9;
    h.startMinute = 0;
    h.endHour = 17;
    h.endMinute = 0;
    return h;
}

class StaffRepoDay : public ::testing::Test {
protected:
    // The repo is a singleton that keeps its day answers, so anything left by an earlier test has
    // to go before the first push.
    void SetUp() override {
        shopTimezoneName = QStringLiteral("America/New_York");
        StaffRepo::ins().clearCache();
    }
    // Holiday hours live in a global. Left in place, an offline holiday would empty the same day
    // for a later test.
    void TearDown() override {
        StaffRepo::ins().clearCache();
        DataConstants::shopMetdata = ShopMetadataModel{};
        shopTimezoneName.clear();
    }
    const QDateTime kDay{QDate(2025, 4, 1), QTime(12, 0)};
};

TEST_F(StaffRepoDay, WhoWorksOnADay) {
    // New York is on daylight time on this date, four hours behind UTC, so 00:00 there is 04:00Z.
    const QString date = QStringLiteral("2025-04-01T04:00:00Z");  // midnight in New York
    // "anyone1" and "closed" carry the same disabled hours, so only the lane rule can keep the
    // first. "off" is enabled but has time off, and time off wins. The disabled entry of
    // "other-day" belongs to 2 April and says nothing about the 1st.
    StaffRepo::ins().updateAppointmentStaff({
        member("anyone1", hours(date, false)),  // lanes always stay
        member("absent"),                       // no entry for the day: works
        member("open", hours(date, std::nullopt)),
        member("closed", hours(date, false)),
        member("off", hours(date, true, true)),
        member("other-day", hours(QStringLiteral("2025-04-02T04:00:00Z"), false)),
    });
    // Month and day carry no leading zeros. The last part is the count passed in, 7 here, not the
    // six members pushed above.
    EXPECT_EQ(StaffRepo::dayCacheKeyFor(kDay.date(), 7), QStringLiteral("2025-4-1-7"));
    QStringList ids;
    for (const StaffModel& s : StaffRepo::ins().getStaffInDay(kDay)) {
        ids.append(*s.id);
    }
    EXPECT_EQ(ids, (QStringList{"anyone1", "absent", "open", "other-day"}));

    // The answer is kept for the day and staff count until the list is pushed again.
    StaffRepo::ins().updateAppointmentStaff(StaffRepo::ins().staffs());
    // hours() leaves offline unset, so the lambda fills it in before the entry enters the list.
    DataConstants::shopMetdata.holidayHours = QList<WorkingHoursModel>{[&] {
        WorkingHoursModel h = hours(date, true);
        h.offline = false;
        return h;
    }()};
    EXPECT_EQ(StaffRepo::ins().getStaffInDay(kDay).size(), 4);  // open holiday: no change
    // The holiday is changed in place and the repo is not told, so the next call still gives the
    // four members it kept.
    DataConstants::shopMetdata.holidayHours->first().offline = true;
    EXPECT_EQ(StaffRepo::ins().getStaffInDay(kDay).size(), 4);  // cached
    // Pushing the same list again is enough to drop the kept answer. The offline holiday then
    // empties the day, even of the "anyone1" lane that a disabled entry could not remove.
    StaffRepo::ins().updateAppointmentStaff(StaffRepo::ins().staffs());
    EXPECT_TRUE(StaffRepo::ins().getStaffInDay(kDay).isEmpty());  // closed shop
}

class StaffRepoHours : public CalendarFixture {
protected:
    // Bodies come in the order the server recorded them. The pieces of one call may arrive either
    // way round, so the tests sort them or read fromDate.
    QList<QJsonObject> hourBodies() const {
        QList<QJsonObject> out;
        for (const LocalRequest& r : m_server->requests()) {
            if (r.path.endsWith(QStringLiteral("/working-hours"))) {
                out.append(r.jsonObject());
            }
        }
        return out;
    }
};

TEST_F(StaffRepoHours, OneRequestPerMonthMergedByDate) {
    shopTimezoneName = QStringLiteral("America/Chicago");
    StaffRepo& repo = StaffRepo::ins();
    runTask(repo.getStaffs());
    ASSERT_EQ(repo.staffs().size(), 4);  // active members carry no status
    EXPECT_FALSE(repo.staffs().first().status.has_value());
    const QList<StaffModel> staffs = repo.staffs();
    // The repo gets the list to merge into through this callback. It captures by reference, so
    // staffs must outlive the run.
    auto current = [&staffs] { return staffs; };
    const auto list = runTask(repo.getWorkingHour(QDateTime(QDate(2027, 3, 30), QTime(8, 0)),
                                                  QDateTime(QDate(2027, 4, 2), QTime(8, 0)),
                                                  std::nullopt, current));
    const auto bodies = hourBodies();
    ASSERT_EQ(bodies.size(), 2);
    QStringList ranges;
    for (const QJsonObject& b : bodies) {
        ranges.append(b.value("fromDate").toString() + " " + b.value("toDate").toString());
    }
    ranges.sort();
    // Chicago is five hours behind UTC here, so 30 March begins at 05:00Z and 31 March ends at
    // 04:59:59Z on 1 April. The second piece starts one second later. Both end days are covered
    // whole, although the call passed 08:00 for each.
    EXPECT_EQ(ranges, (QStringList{"2027-03-30T05:00:00.000Z 2027-04-01T04:59:59.000Z",
                                   "2027-04-01T05:00:00.000Z 2027-04-03T04:59:59.000Z"}));
    EXPECT_EQ(bodies.first().value("providerIds").toArray().first().toString(),
              QStringLiteral("user-staff-1"));
    ASSERT_EQ(list.size(), 4);
    // One entry for each day from 30 March to 2 April.
    EXPECT_EQ(list.first().workingHours->size(), 4);
    EXPECT_TRUE(repo.isWhLoadedForRange(QDateTime(QDate(2027, 3, 30), QTime()),
                                        QDateTime(QDate(2027, 4, 2), QTime())));

    // The same days again replace their entries in place; nothing is appended twice.
    const QList<StaffModel> merged = list;
    auto again = [&merged] { return merged; };
    const auto second = runTask(repo.getWorkingHour(QDateTime(QDate(2027, 4, 1), QTime(8, 0)),
                                                    QDateTime(QDate(2027, 4, 3), QTime(8, 0)),
                                                    QStringLiteral("user-staff-1"), again));
    // 1 and 2 April were already there and only 3 April is new, so four entries become five. The
    // second member was not named in this call and stays at four.
    EXPECT_EQ(second.first().workingHours->size(), 5);
    EXPECT_EQ(second[1].workingHours->size(), 4);
}

TEST_F(StaffRepoHours, OnlyTheMonthsThatAnsweredCountAsLoaded) {
    StaffRepo& repo = StaffRepo::ins();
    runTask(repo.getStaffs());
    const QList<StaffModel> staffs = repo.staffs();
    auto current = [&staffs] { return staffs; };
    // The first of the two month pieces to arrive fails; the other answers.
    m_server->failures().add(
        {"POST", QStringLiteral("/scheduling/v3/scheduling/providers/working-hours"), 1, 500});
    runTask(repo.getWorkingHour(QDateTime(QDate(2027, 8, 30), QTime(8, 0)),
                                QDateTime(QDate(2027, 9, 2), QTime(8, 0)), std::nullopt, current));
    const auto bodies = hourBodies();
    ASSERT_EQ(bodies.size(), 2);
    // Whichever month the server saw first took the single failure, so the test reads from the
    // body which one it was.
    const bool augustFailed =
        bodies.first().value("fromDate").toString().startsWith(QStringLiteral("2027-08"));
    const QStringList august{"2027-08-30", "2027-08-31"};
    const QStringList september{"2027-09-01", "2027-09-02"};
    for (const QString& day : august) {
        EXPECT_EQ(repo.isDayLoaded(day), !augustFailed) << day.toStdString();
    }
    for (const QString& day : september) {
        EXPECT_EQ(repo.isDayLoaded(day), augustFailed) << day.toStdString();
    }
    // The failed month is asked for again on the next look at the range.
    const QDate failed = augustFailed ? QDate(2027, 8, 30) : QDate(2027, 9, 1);
    EXPECT_FALSE(repo.isWhLoadedForRange(QDateTime(failed, QTime()), QDateTime(failed, QTime())));
    // Either failed half is two days long, 30 to 31 August or 1 to 2 September, so one day further
    // covers all of it.
    runTask(repo.getWorkingHour(QDateTime(failed, QTime(8, 0)),
                                QDateTime(failed.addDays(1), QTime(8, 0)), std::nullopt, current));
    EXPECT_TRUE(repo.isWhLoadedForRange(QDateTime(QDate(2027, 8, 30), QTime()),
                                        QDateTime(QDate(2027, 9, 2), QTime())));
}

TEST_F(StaffRepoHours, AFailedPieceLeavesItsDaysNotLoadedAndOverlapsSettleTheirOwn) {
    StaffRepo& repo = StaffRepo::ins();
    runTask(repo.getStaffs());
    const QList<StaffModel> staffs = repo.staffs();
    auto current = [&staffs] { return staffs; };
    // Every piece fails: no day counts as loaded, so the calendar asks again.
    m_server->failures().add({"POST", QString(), 2, 500});
    // The range crosses from May into June and so makes two pieces, as many as the rule fails.
    runTask(repo.getWorkingHour(QDateTime(QDate(2027, 5, 30), QTime(8, 0)),
                                QDateTime(QDate(2027, 6, 1), QTime(8, 0)), std::nullopt, current));
    EXPECT_FALSE(repo.isWhLoadedForRange(QDateTime(QDate(2027, 5, 30), QTime()),
                                         QDateTime(QDate(2027, 5, 30), QTime())));
    // Overlapping calls: a day already in flight is settled by the call that added it.
    m_server->failures().add({"POST", QString(), 1, 0, 150});
    auto first =
        repo.getWorkingHour(QDateTime(QDate(2027, 7, 1), QTime(8, 0)),
                            QDateTime(QDate(2027, 7, 2), QTime(8, 0)), std::nullopt, current);
    // The task has not been waited for, yet its days are marked: the call does this work as soon
    // as it is made.
    EXPECT_TRUE(repo.isDayInFlight(QStringLiteral("2027-07-02")));
    runTask(repo.getWorkingHour(QDateTime(QDate(2027, 7, 2), QTime(8, 0)),
                                QDateTime(QDate(2027, 7, 3), QTime(8, 0)), std::nullopt, current));
    EXPECT_TRUE(repo.isDayLoaded(QStringLiteral("2027-07-03")));
    // The second call has finished, but it only settled 3 July. The 2nd still waits for the
    // delayed answer of the first call.
    EXPECT_TRUE(repo.isDayInFlight(QStringLiteral("2027-07-02")));
    runTask(std::move(first));
    EXPECT_TRUE(repo.isDayLoaded(QStringLiteral("2027-07-02")));
    repo.resetWhTracking();
    EXPECT_FALSE(repo.isDayLoaded(QStringLiteral("2027-07-02")));
}

}  // namespace

namespace {

TEST_F(StaffRepoHours, AStartUpCacheStampFromTheFutureIsStale) {
    runTask(StaffRepo::ins().getStaffs());  // written to the start-up cache
    const QString shop = QStringLiteral("shop-demo-1");
    ASSERT_TRUE(CalendarBootstrapCache::readStaffsIfFresh(shop));
    const QDateTime now = AppClock::now();
    // The lambda holds a copy of now, so the clock stands still two minutes before the stamp was
    // written. Half a minute, as tried next, is still accepted, so the limit lies between 30 and
    // 120 seconds.
    AppClock::setSource([now] { return now.addSecs(-120); });  // the clock went back
    EXPECT_FALSE(CalendarBootstrapCache::readStaffsIfFresh(shop));
    AppClock::setSource([now] { return now.addSecs(-30); });
    EXPECT_TRUE(CalendarBootstrapCache::readStaffsIfFresh(shop));
}

}  // namespace
