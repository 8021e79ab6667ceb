/*
 * Checks how holidays are stored, edited, listed and saved, first through the helper functions and
 * the cubit and then through the page. A holiday is kept as the UTC instant at which its day
 * starts in the shop's zone, so both storing and showing it depend on the global shopTimezoneName.
 * The fixture sets that name and the clock and starts from a shop without holidays. Edits stay in
 * the cubit until a save, which refuses an empty list or an entry without both times and otherwise
 * sends the list in date order.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStyleHints>
#include <QTimeZone>

#include "constants/data_constants.h"
#include "screens/settings/holiday/holiday_hour_cubit.h"
#include "support/coro_wait.h"
#include "support/qml_finder.h"
#include "support/settings_page_fixture.h"
#include "support/wait_until.h"
#include "utils/app_clock.h"

namespace {

// The demo shop's zone for the session; today is pinned to Wednesday 2026-04-01.
class HolidayHourTest : public SettingsPageFixture {
protected:
    // The zone name is global, so the old one is kept for TearDown to put back. The shop's
    // metadata is emptied to start without holidays.
    void SetUp() override {
        SettingsPageFixture::SetUp();
        m_zone = shopTimezoneName;
        shopTimezoneName = QStringLiteral("America/Chicago");
        AppClock::setSource([] {
            return QDateTime(QDate(2026, 4, 1), QTime(10, 0), QTimeZone("America/Chicago"));
        });
        useShopMetadata(QJsonObject{});
    }
    void TearDown() override {
        AppClock::setSource({});
        shopTimezoneName = m_zone;
        SettingsPageFixture::TearDown();
    }
    // A complete entry from 10:00 to 14:30. Its date is worked out with the shop zone in force at
    // the time of the call.
    static WorkingHoursModel timed(const QDate& day) {
        WorkingHoursModel entry;
        entry.date = HolidayHourEx::storedDate(day);
        entry.startHour = 10;
        entry.startMinute = 0;
        entry.endHour = 14;
        entry.endMinute = 30;
        return entry;
    }
    // Lets the double-click interval pass, so that two clicks in a row are not taken for one
    // double click.
    void pause() const { spinFor(QGuiApplication::styleHints()->mouseDoubleClickInterval()); }
    QString m_zone;
};

TEST_F(HolidayHourTest, APickedDayIsStoredAsItsStartInTheShopZoneAndShownUnchanged) {
    struct Case {
        const char* zone;
        QDate day;
        const char* stored;
        const char* shown;
    } cases[] = {
        {"America/Chicago", QDate(2026, 4, 1), "2026-04-01T05:00:00.000Z", "Wed, Apr 01"},
        {"Asia/Kolkata", QDate(2026, 4, 1), "2026-03-31T18:30:00.000Z", "Wed, Apr 01"},
        {"UTC", QDate(2026, 4, 1), "2026-04-01T00:00:00.000Z", "Wed, Apr 01"},
        // Midnight does not exist on this day (clocks go from 00:00 to 01:00).
        {"America/Santiago", QDate(2026, 9, 6), "2026-09-06T04:00:00.000Z", "Sun, Sep 06"},
    };
    for (const Case& c : cases) {
        // Storing and showing both use this global. Midnight in Kolkata is 18:30 UTC on the day
        // before, yet it must read as 1 April again. In Santiago the day starts at 01:00 local
        // time, three hours behind UTC, which gives 04:00.
        shopTimezoneName = QString::fromLatin1(c.zone);
        WorkingHoursModel entry;
        entry.date = HolidayHourEx::storedDate(c.day);
        EXPECT_EQ(entry.date, QString::fromLatin1(c.stored)) << c.zone;
        EXPECT_EQ(HolidayHourEx::dayText(entry), QString::fromLatin1(c.shown)) << c.zone;
    }
    // An entry stored earlier as midnight UTC keeps its instant (and its shown day).
    shopTimezoneName = QStringLiteral("America/Chicago");
    WorkingHoursModel old;
    old.date = QStringLiteral("2026-04-01T00:00:00.000Z");
    // Midnight UTC is 19:00 on the evening before in Chicago, hence 31 March.
    EXPECT_EQ(HolidayHourEx::dayText(old), "Tue, Mar 31");

    WorkingHoursModel times;
    EXPECT_EQ(HolidayHourEx::holidayStartTime(times), "Opens at");
    EXPECT_EQ(HolidayHourEx::holidayEndTime(times), "Closes at");
    // An hour without its minute is not a time yet, so the placeholder stays.
    times.startHour = 9;
    EXPECT_EQ(HolidayHourEx::holidayStartTime(times), "Opens at");
    times.startMinute = 30;
    // Hour 24 is the end of the day and reads "12:00 AM".
    times.endHour = 24;
    times.endMinute = 0;
    EXPECT_EQ(HolidayHourEx::holidayStartTime(times), "09:30 AM");
    EXPECT_EQ(HolidayHourEx::holidayEndTime(times), "12:00 AM");
}

TEST_F(HolidayHourTest, EditsAgainstTheStoredListAndTheTwoValidations) {
    load();
    HolidayHourCubit cubit;
    EXPECT_TRUE(cubit.rows().isEmpty());
    EXPECT_FALSE(cubit.haveChange());
    // Saving without entries is refused with a message. Reading the messages with value(n) gives
    // an empty text if one is missing, so the check fails instead of running out of range.
    runTask(cubit.onSave());
    EXPECT_EQ(m_host->failed.value(0), "The holiday hours cannot be empty, please check again!");

    cubit.addHolidayHour(QDate(2026, 4, 15));
    EXPECT_TRUE(cubit.haveChange());
    // The list is compared with the stored one, so adding a day and removing it again leaves no
    // change.
    cubit.onRemove(0);
    EXPECT_FALSE(cubit.haveChange());

    cubit.addHolidayHour(QDate(2026, 4, 15));
    // With a start but no end the entry is incomplete, and the refusal names its day.
    cubit.setStart(0, 9, 0);
    runTask(cubit.onSave());
    EXPECT_EQ(m_host->failed.value(1),
              "The holiday hour (Wed, Apr 15) cannot be empty, please check again!");
    cubit.setEnd(0, 24, 0);
    cubit.toggleOpen(0);  // closed days need both times too, and have them here
    cubit.addHolidayHour(QDate(2026, 4, 15));  // the same day twice is kept
    // The second entry for the same day gets its times here, so the list is complete and the next
    // save goes through.
    cubit.onChangeHolidayHour(timed(QDate(2026, 4, 15)), 1);
    EXPECT_TRUE(requestsTo("PUT", QString()).isEmpty());

    runTask(cubit.onSave());
    const auto puts = requestsTo("PUT", QStringLiteral("/v3/tenant/shops/"));
    ASSERT_EQ(puts.size(), 1);
    const QJsonArray sent = QJsonDocument::fromJson(puts[0].body)
                                .object()
                                .value("metadata")
                                .toObject()
                                .value("holidayHours")
                                .toArray();
    ASSERT_EQ(sent.size(), 2);
    // 15 April starts at 05:00 UTC in Chicago, which is five hours behind UTC in April.
    EXPECT_EQ(sent[0].toObject().value("date"), "2026-04-15T05:00:00.000Z");
    // The 24 goes out as it is and is not turned into 0, so the end stays after the start.
    EXPECT_EQ(sent[0].toObject().value("endHour"), 24);
    EXPECT_TRUE(sent[0].toObject().value("offline").toBool());
    EXPECT_EQ(m_host->succeeded, QStringList{"Update holiday hours successfully"});
    EXPECT_EQ(DataConstants::shopMetdata.holidayHours, cubit.state().holidayHours);
    EXPECT_FALSE(cubit.haveChange());

    // Removing every stored day enables Save, which then refuses the empty list.
    cubit.onRemove(0);
    // Index 0 again, because the second entry has moved up after the first removal.
    cubit.onRemove(0);
    EXPECT_TRUE(cubit.haveChange());
    runTask(cubit.onSave());
    EXPECT_EQ(m_host->failed.value(2), "The holiday hours cannot be empty, please check again!");
}

// The days are listed by date whatever order they were stored or added in, and saved so.
TEST_F(HolidayHourTest, DaysAreListedAndSavedByDate) {
    QJsonArray stored;
    // Stored with the later day first and across a new year, so sorting by month and day alone
    // would put 5 January before 31 December.
    for (const QDate& day : {QDate(2027, 1, 5), QDate(2026, 12, 31)}) {
        stored.append(timed(day).toJson());
    }
    useShopMetadata(QJsonObject{{"holidayHours", stored}});
    load(QSize(390, 844));
    open(QStringLiteral("/holidayHours"));
    auto* cubit = holder<HolidayHourCubit>();
    ASSERT_NE(cubit, nullptr);
    const auto shownDays = [&] {
        QStringList days;
        // Looks for one row more than the test ever expects, so a surplus entry would show up in
        // the list.
        for (int i = 0; i < 4; ++i) {
            if (QQuickItem* row = item(QStringLiteral("holidayEntry") + QString::number(i))) {
                days.append(findItem(row, "holidayDayText")->property("text").toString());
            }
        }
        return days;
    };
    ASSERT_TRUE(waitUntil([&] { return shownDays().size() == 2; }));
    EXPECT_EQ(shownDays(), QStringList({"Thu, Dec 31", "Tue, Jan 05"}));
    // Sorting what was stored is not an edit.
    EXPECT_FALSE(cubit->haveChange());

    cubit->addHolidayHour(QDate(2026, 12, 24));
    // 24 December is the earliest day and therefore at index 0, though it was added last.
    cubit->onChangeHolidayHour(timed(QDate(2026, 12, 24)), 0);
    ASSERT_TRUE(waitUntil([&] { return shownDays().size() == 3; }));
    EXPECT_EQ(shownDays(), QStringList({"Thu, Dec 24", "Thu, Dec 31", "Tue, Jan 05"}));
    // A day moved to another date takes its place by that date.
    cubit->changeDay(0, QVariant::fromValue(QDateTime(QDate(2027, 2, 1), QTime(0, 0))));
    // The entry at index 0 was 24 December. As 1 February 2027 it moves to the end, and the other
    // two move up.
    EXPECT_EQ(shownDays(), QStringList({"Thu, Dec 31", "Tue, Jan 05", "Mon, Feb 01"}));

    runTask(cubit->onSave());
    const QJsonArray saved =
        serverShop().value("metadata").toObject().value("holidayHours").toArray();
    ASSERT_EQ(saved.size(), 3);
    EXPECT_EQ(saved[0].toObject().value("date"), HolidayHourEx::storedDate(QDate(2026, 12, 31)));
    EXPECT_EQ(saved[2].toObject().value("date"), HolidayHourEx::storedDate(QDate(2027, 2, 1)));
}

TEST_F(HolidayHourTest, AFailedSaveKeepsTheSessionAndSaveEnabled) {
    load();
    HolidayHourCubit cubit;
    cubit.onChangeHolidayHour(timed(QDate(2026, 4, 2)), 0);  // no entry there: nothing
    EXPECT_TRUE(cubit.rows().isEmpty());
    cubit.addHolidayHour(QDate(2026, 4, 2));
    cubit.onChangeHolidayHour(timed(QDate(2026, 4, 2)), 0);
    m_server->failures().add(
        {.method = "PUT", .pathPrefix = QStringLiteral("/v3/tenant"), .status = 500});
    runTask(cubit.onSave());
    // The fixture began without a holiday list, and a failed save must not leave one in the
    // session.
    EXPECT_FALSE(DataConstants::shopMetdata.holidayHours.has_value());
    EXPECT_TRUE(cubit.haveChange());
    EXPECT_TRUE(m_host->succeeded.isEmpty());
}

TEST_F(HolidayHourTest, ThePageAddsADayPicksBothTimesAndSaves) {
    load(QSize(390, 844));
    open(QStringLiteral("/holidayHours"));
    auto* cubit = holder<HolidayHourCubit>();
    ASSERT_TRUE(click("holidayAdd"));
    // The pinned clock makes it April 2026, so day 15 is Wednesday, 15 April.
    ASSERT_TRUE(waitUntil([&] { return visibleItem("calendarDay15") != nullptr; }));
    pause();
    ASSERT_TRUE(click("calendarDay15"));
    ASSERT_TRUE(waitUntil([&] { return visibleItem("holidayEntry0") != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return openDialogs() == 0; }));
    EXPECT_EQ(visibleItem("holidayDayText")->property("text"), "Wed, Apr 15");

    pause();
    ASSERT_TRUE(click("holidayStart"));
    ASSERT_TRUE(waitUntil([&] { return visibleItem("timeEntry4") != nullptr; }));
    capture("holiday_hours_time_list_phone");
    pause();
    ASSERT_TRUE(click("timeEntry4"));  // 01:00 + 4 half hours
    ASSERT_TRUE(waitUntil([&] { return openDialogs() == 0; }));

    pause();
    ASSERT_TRUE(click("holidayEnd"));
    ASSERT_TRUE(waitUntil([&] { return visibleItem("timePopoverList") != nullptr; }));
    QQuickItem* list = visibleItem("timePopoverList");
    // Entries far outside the visible part may not exist yet, so the list is scrolled to its end
    // before entry 46 is looked for.
    list->setProperty("contentY", list->property("contentHeight").toReal() - list->height());
    ASSERT_TRUE(waitUntil([&] { return visibleItem("timeEntry46") != nullptr; }));
    pause();
    // Entry 46 lies 23 hours after 01:00, which is 24:00 and is stored as hour 24, minute 0.
    ASSERT_TRUE(click("timeEntry46"));  // the day's end
    ASSERT_TRUE(waitUntil([&] { return openDialogs() == 0; }));
    // Asserted and not just expected, because the next line takes a reference to the first entry.
    ASSERT_EQ(cubit->state().holidayHours.size(), 1);
    const WorkingHoursModel& entry = cubit->state().holidayHours[0];
    EXPECT_EQ(entry.startHour, 3);
    EXPECT_EQ(entry.startMinute, 0);
    EXPECT_EQ(entry.endHour, 24);
    EXPECT_EQ(entry.endMinute, 0);
    capture("holiday_hours_phone");

    pause();
    ASSERT_TRUE(click("holidaySave"));
    // The change flag falls back once the save has gone through, and after that the server's copy
    // can be read.
    ASSERT_TRUE(waitUntil([&] { return !cubit->haveChange(); }));
    const QJsonArray stored =
        serverShop().value("metadata").toObject().value("holidayHours").toArray();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].toObject().value("date"), "2026-04-15T05:00:00.000Z");

    // Reopened, the same day shows.
    closePage();
    load(QSize(1280, 800));
    open(QStringLiteral("/holidayHours"));
    ASSERT_TRUE(waitUntil([&] { return visibleItem("holidayDayText") != nullptr; }));
    EXPECT_EQ(visibleItem("holidayDayText")->property("text"), "Wed, Apr 15");
    // The end of the day comes back from the server as hour 24 and still reads "12:00 AM".
    EXPECT_EQ(visibleItem("holidayEnd")->property("text"), "12:00 AM");
    capture("holiday_hours_tablet");
}

}  // namespace
