/*
 * Checks that the calendar and the check-in kiosk take "today" from the shop's time zone when the
 * machine's own date is already one day ahead. Both fixtures fix the clock at 11:00 in Chicago,
 * and each test first asserts that the machine's date really differs, since otherwise it would
 * pass without proving anything. The calendar test reads the models directly; the kiosk test
 * drives the running app by clicks and then inspects the search request that reached the server.
 */
#include <gtest/gtest.h>

#include <QTimeZone>

#include "calendar/calendar_page_fixture.h"
#include "constants/data_constants.h"
#include "main/my_app.h"
#include "routes/app_navigator.h"
#include "screens/appointment_list/widgets/header/calendar_header_model.h"
#include "screens/checkin/checkin_cubit.h"
#include "screens/checkin/checkin_success_model.h"
#include "support/running_app_fixture.h"
#include "utils/app_clock.h"

namespace {

const QTimeZone kChicago("America/Chicago");
const QDate kDay(2030, 6, 5);

// The calendar's demo Wednesday at 11:00 in the shop: 01:00 on Thursday on the machine.
class CalendarOnAMachineAhead : public CalendarPageFixture {
protected:
    void SetUp() override {
        CalendarPageFixture::SetUp();
        // In June Chicago is five hours behind UTC, so 11:00 there is 16:00 UTC and 01:00 the next
        // day in Tokyo.
        AppClock::setSource([] { return QDateTime(kDay, QTime(11, 0), kChicago); });
        // The zone name is a global shared with other tests, so the old value is kept and put back
        // in TearDown.
        m_previousZone = shopTimezoneName;
        shopTimezoneName = QStringLiteral("America/Chicago");
    }
    void TearDown() override {
        // The base fixture is torn down while the shop's zone is still set; the global changes
        // back only afterwards.
        CalendarPageFixture::TearDown();
        shopTimezoneName = m_previousZone;
    }
    QString m_previousZone;
};

TEST_F(CalendarOnAMachineAhead, OpensOnTheShopsTodayWithItsMarksAndNowLine) {
    ASSERT_EQ(AppClock::now().date(), kDay.addDays(1));  // the machine is already tomorrow
    load();
    DayOfCalendarCubit& day = *m_scope->day();
    EXPECT_EQ(day.state().date.date(), kDay);
    CalendarHeaderModel& header = *m_scope->header();
    // Collects the keys of the cells marked as today on the current page. Comparing the whole list
    // catches a second marked cell as well as a missing one.
    const auto todayKeys = [&header] {
        QStringList keys;
        for (const QVariant& v : header.cells(header.currentPage())) {
            if (v.toMap().value("today").toBool()) {
                keys.append(v.toMap().value("key").toString());
            }
        }
        return keys;
    };
    EXPECT_TRUE(header.todaySelected());
    EXPECT_EQ(todayKeys(), QStringList{kDay.toString(Qt::ISODate)});
    DayGridModel& grid = *m_scope->grid();
    // The line's state is refreshed by hand after the setup and again after the day changes, so
    // the test need not wait for a timer.
    grid.refreshNow();
    EXPECT_TRUE(grid.showNow());
    EXPECT_EQ(grid.nowText(), QStringLiteral("11:00"));

    // The machine's date is only the next day of the shop: no marks, no line there.
    day.onChanged(QDateTime(kDay.addDays(1), QTime(11, 0)));
    grid.refreshNow();
    EXPECT_FALSE(header.todaySelected());
    EXPECT_FALSE(grid.showNow());
    header.goToday();
    EXPECT_EQ(day.state().date.date(), kDay);
}

class KioskOnAMachineAhead : public CustomerApp {
protected:
    void TearDown() override {
        CheckinSuccessModel::setReturnDelayMs(-1);
        // Drops the fixed clock before the app is torn down.
        AppClock::setSource({});
        CustomerApp::TearDown();
    }
};

// Evelyn Miller (512 555 2005) is booked with Mia today in the shop.
TEST_F(KioskOnAMachineAhead, SearchesTheShopsTodayAndFindsTheBooking) {
    // The booking is for the real current day, so the day is computed from UTC in the shop's zone;
    // the machine's local date could be a day ahead.
    const QDate shopToday = QDateTime::currentDateTimeUtc().toTimeZone(kChicago).date();
    AppClock::setSource([shopToday] { return QDateTime(shopToday, QTime(11, 0), kChicago); });
    // Holds all year: 11:00 in Chicago is 01:00 in Tokyo during daylight time and 02:00 during
    // standard time, both on the next day.
    ASSERT_EQ(AppClock::now().date(), shopToday.addDays(1));
    CheckinSuccessModel::setReturnDelayMs(300);
    start(QStringLiteral("Admin"));
    m_app->windowManager().setFullScreen(false);
    window().showNormal();
    window().resize(QSize(1280, 800));
    navigator().pushNamedAndRemoveAll(QStringLiteral("/fillPhone"));
    ASSERT_TRUE(waitItem(QStringLiteral("FillPhoneScreen")));
    CheckinCubit& kiosk = *m_app->myApp()->checkinCubit();
    // The shop's id and the kiosk's url must both be there before the first key is pressed.
    ASSERT_TRUE(waitUntil(
        [&] { return DataConstants::shopData.id.has_value() && !kiosk.state().url.isEmpty(); }));
    for (const QChar d : QStringLiteral("5125552005")) {
        ASSERT_TRUE(click(QStringLiteral("kioskKey_") + d));
    }
    ASSERT_TRUE(click(QStringLiteral("kioskKey_next")));
    ASSERT_TRUE(waitUntil(
        [&] { return navigator().currentRouteName() == QStringLiteral("/checkinSuccess"); }, 8000))
        << navigator().currentRouteName().toStdString();
    // Copied only after the success route shows, when the search has already been answered.
    const QList<LocalRequest> searches = requestsTo("POST", QStringLiteral("/appointments/search"));
    ASSERT_FALSE(searches.isEmpty());
    // The search has to start at the shop's midnight, which is 05:00 UTC in summer and 06:00 in
    // winter. Midnight has no fraction of a second, so the expected text can carry .000 as fixed
    // characters.
    const QDateTime begin(shopToday, QTime(0, 0), kChicago);
    EXPECT_EQ(searches.last().jsonObject().value("fromDate").toString(),
              begin.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.000Z")));
}

}  // namespace
