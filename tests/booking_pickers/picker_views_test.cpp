/*
 * Drives the pickers in a window: tests place a QML snippet, tap items found by object name and
 * check what the picker reports. The snippet sits inside a host item whose list of reports is read
 * back as strings. PickerWindow pins the clock at 13 May 2026, 14:30, which fixes the enabled days
 * and months and the birthday year. Popovers take a while to open and close, so a test waits for
 * an item or for the number of open dialogs before it goes on.
 */
#include <gtest/gtest.h>

#include <QQmlProperty>

#include "booking_pickers/picker_window.h"
#include "constants/data_constants.h"
#include "support/qml_finder.h"
#include "support/wait_until.h"

namespace {

// A host that records every report of its picker as text in `picks`.
QByteArray host(const QByteArray& picker) {
    // The picker's text goes inside the item, so its handlers can reach `host` by id. Each report
    // assigns a new array, because pushing into the old one would not signal a change of the
    // property.
    return "Item { id: host; objectName: 'host'; width: 390; height: 600\n"
           "property var picks: []\n"
           "function record(v) { picks = picks.concat([v]) }\n" +
           picker + "\n}";
}

class PickerViews : public PickerWindow {
protected:
    QStringList picks() const {
        // The property holds a JavaScript array; the handlers record strings, so each report comes
        // back as it was written.
        return QQmlProperty::read(item(QStringLiteral("host")), QStringLiteral("picks"))
            .toStringList();
    }
};

TEST_F(PickerViews, TimeButtonListsTheDayAndReportsMidnightAsHour24) {
    load(QSize(390, 844));
    place(
        host("TimeButton { objectName: 'time'; x: 20; y: 20; width: 200; height: 50; step: 0.5;"
             " onChanged: (h, m) => host.record(h + ':' + m) }\n"
             "TimeButton { objectName: 'locked'; x: 20; y: 100; width: 200; height: 50;"
             " disable: true; text: '10:00 AM' }"));
    EXPECT_EQ(item("timeButtonText")->property("text").toString(), "Select time");

    ASSERT_TRUE(click("locked"));
    // Nothing should happen, so there is no condition to wait for; the spin gives a popover opened
    // by mistake time to show up.
    spinFor(50);
    EXPECT_EQ(openDialogs(), 0);

    ASSERT_TRUE(click("time"));
    ASSERT_TRUE(waitUntil([&] { return item("timePopoverView") != nullptr; }));
    EXPECT_TRUE(item("time")->property("open").toBool());
    QQuickItem* list = item("timePopoverList");
    // Without a date the list runs from 01:00 to 24:00, here in half hours: 23 * 2 + 1.
    EXPECT_EQ(list->property("count").toInt(), 47);
    snap("time_popover_phone");
    // The view creates rows only around its visible part, so the last one has to be scrolled in
    // before it can be found and tapped.
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    QCoreApplication::processEvents();
    ASSERT_TRUE(waitUntil([&] { return item("timeEntry46") && item("timeEntry46")->isVisible(); }));
    clickItem(item("timeEntry46"));
    // Waits for the closing and the report together, so the order in which they come does not
    // matter.
    ASSERT_TRUE(waitUntil([&] { return openDialogs() == 0 && !picks().isEmpty(); }));
    // Entry 46 is 1 + 46 * 0.5 = 24 hours. It has to stay hour 24, the end of the chosen day,
    // since hour 0 would be its start.
    EXPECT_EQ(picks(), QStringList{"24:0"});
    EXPECT_FALSE(item("time")->property("open").toBool());
}

TEST_F(PickerViews, TimeListScrollsToTheSelectedEntry) {
    WorkingHoursModel wednesday;
    wednesday.day = 3;
    wednesday.startHour = 9;
    wednesday.startMinute = 0;
    wednesday.endHour = 22;
    wednesday.endMinute = 0;
    // Has to be in place before the button opens its list, which takes its bounds from these
    // hours.
    DataConstants::shopMetdata.bookingHours = QList<WorkingHoursModel>{wednesday};
    load();
    // 2026-05-13 is a Wednesday: 09:00 to 22:00, 53 entries; 18:00 is entry 36.
    place(
        host("TimeButton { objectName: 'time'; x: 20; y: 20; width: 200; height: 50;"
             " date: new Date(2026, 4, 13); selected: 18 }"));
    ASSERT_TRUE(click("time"));
    ASSERT_TRUE(waitUntil([&] { return item("timePopoverList") != nullptr; }));
    QQuickItem* list = item("timePopoverList");
    // The snippet gives no step; the count shows quarter hours as the default, 13 * 4 + 1.
    EXPECT_EQ(list->property("count").toInt(), 53);
    // 36 rows of 44 lie above the selected entry, which puts its top at 1584; the wait accepts one
    // less.
    ASSERT_TRUE(waitUntil([&] { return list->property("contentY").toReal() >= 36 * 44 - 1; }));
    DataConstants::clear();
}

TEST_F(PickerViews, DateButtonPicksFromTodayOnAndCloses) {
    load(QSize(390, 844));
    // Neither date nor firstDay is given, so the calendar opens on the pinned month and the 13th
    // is the first day that can be tapped.
    place(
        host("DateButton { objectName: 'day'; x: 0; y: 20; width: 390; height: 50;"
             " onChanged: (d) => host.record(Qt.formatDate(d, 'yyyy-MM-dd')) }"));
    EXPECT_EQ(item("dateButtonText")->property("text").toString(), "Select Day");
    ASSERT_TRUE(click("day"));
    ASSERT_TRUE(waitUntil([&] { return item("calendarPopoverView") != nullptr; }));
    snap("calendar_popover_phone");
    // Yesterday (the 12th) cannot be tapped; the 20th reports and closes.
    ASSERT_TRUE(click("calendarDay12"));
    spinFor(50);
    // The refused tap must leave the popover open as well as report nothing.
    EXPECT_TRUE(picks().isEmpty());
    EXPECT_EQ(openDialogs(), 1);
    ASSERT_TRUE(click("calendarDay20"));
    ASSERT_TRUE(waitUntil([&] { return openDialogs() == 0 && !picks().isEmpty(); }));
    EXPECT_EQ(picks(), QStringList{"2026-05-20"});
}

// In a phone window the month popover of a field on the left fits inside the window: every
// weekday and both arrows can be tapped, and a tap on a day reaches nothing under the
// popover.
TEST_F(PickerViews, PhoneCalendarFitsTheWindowAndKeepsItsTaps) {
    load(QSize(390, 844));
    // The row is declared before the button and covers the area below it, where the popover opens.
    // A tap that falls through the popover would show up as 'row' among the reports.
    place(
        host("Item { objectName: 'row'; x: 0; y: 70; width: 390; height: 700\n"
             " TapHandler { onTapped: host.record('row') } }\n"
             "DateButton { objectName: 'day'; x: 16; y: 20; width: 179; height: 50;"
             " onChanged: (d) => host.record(Qt.formatDate(d, 'yyyy-MM-dd')) }"));
    ASSERT_TRUE(click("day"));
    ASSERT_TRUE(waitUntil([&] { return item("calendarPopoverView") != nullptr; }));
    // Lets the popover come to rest before its items are measured.
    spinFor(50);
    const QRectF window(0, 0, 390, 844);
    // Compares in scene coordinates, so the nesting of an item does not matter. An item that is
    // not found counts as outside.
    const auto inWindow = [&](const char* name) {
        QQuickItem* it = item(QString::fromLatin1(name));
        return it && window.contains(it->mapRectToScene(it->boundingRect()));
    };
    EXPECT_TRUE(inWindow("calendarPopoverView"));
    EXPECT_TRUE(inWindow("calendarPrevious"));
    EXPECT_TRUE(inWindow("calendarNext"));
    // 2026-05-10 to 16 is a whole week, Sunday to Saturday.
    for (int day = 10; day <= 16; ++day) {
        EXPECT_TRUE(inWindow(("calendarDay" + std::to_string(day)).c_str())) << day;
    }
    ASSERT_TRUE(click("calendarDay17"));  // a Sunday, in the leftmost column
    ASSERT_TRUE(waitUntil([&] { return openDialogs() == 0 && !picks().isEmpty(); }));
    // Leaves time for a second report from the same tap, so the comparison below would catch it.
    spinFor(100);
    EXPECT_EQ(picks(), QStringList{"2026-05-17"});
}

TEST_F(PickerViews, FirstDayOpensEarlierDaysAndTheYearChoiceReturnsToNow) {
    load();
    // firstDay lies in 2020, which opens days and years before the present; without it neither
    // 2022 nor 1 May could be chosen.
    place(
        host("DateButton { objectName: 'day'; x: 20; y: 20; width: 300; height: 50;"
             " date: new Date(2026, 4, 2); firstDay: new Date(2020, 0, 1);"
             " formatter: (d) => 'On ' + Qt.formatDate(d, 'd MMM');"
             " onChanged: (d) => host.record(Qt.formatDate(d, 'yyyy-MM-dd')) }"));
    // JavaScript months count from 0, so the 4 in the snippet is May. The formatter's text takes
    // the place of the usual one.
    EXPECT_EQ(item("dateButtonText")->property("text").toString(), "On 2 May");
    ASSERT_TRUE(click("day"));
    ASSERT_TRUE(waitUntil([&] { return item("calendarYearButton") != nullptr; }));
    ASSERT_TRUE(click("calendarYearButton"));
    ASSERT_TRUE(waitUntil([&] { return item("year2022") != nullptr; }));
    snap("select_year_dialog_tablet");
    ASSERT_TRUE(click("year2022"));
    // One dialog left means that the year choice has closed and the calendar is still open.
    ASSERT_TRUE(waitUntil([&] { return openDialogs() == 1; }));
    // 2022 lies before now: the calendar goes to the present month and day.
    QQuickItem* view = item("calendarPopoverView");
    auto* state = view->findChild<QObject*>("calendarState");
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->property("yearTitle").toString(), "2026");
    // The focus takes over the whole pinned moment, 14:30 included; the 2nd of the button's own
    // date is not kept.
    const QDateTime focus = state->property("focusDate").toDateTime();
    EXPECT_EQ(focus.date(), m_now.date());
    EXPECT_EQ(focus.time(), m_now.time());
    ASSERT_TRUE(click("calendarDay1"));
    ASSERT_TRUE(waitUntil([&] { return openDialogs() == 0 && !picks().isEmpty(); }));
    EXPECT_EQ(picks(), QStringList{"2026-05-01"});
}

TEST_F(PickerViews, MonthChoiceGreysEarlierMonthsAndMovesTheFocus) {
    load();
    // Month 7 is August, and its 31st is a day that September lacks. The year is the present one,
    // so the months before May are disabled.
    place(
        host("DateButton { objectName: 'day'; x: 20; y: 20; width: 300; height: 50;"
             " date: new Date(2026, 7, 31) }"));
    ASSERT_TRUE(click("day"));
    ASSERT_TRUE(waitUntil([&] { return item("calendarMonthButton") != nullptr; }));
    ASSERT_TRUE(click("calendarMonthButton"));
    ASSERT_TRUE(waitUntil([&] { return item("selectMonthDialog") != nullptr; }));
    snap("select_month_dialog_tablet");
    // April is over: the tap changes nothing, and both the calendar and the month dialog stay
    // open.
    ASSERT_TRUE(click("month4"));
    spinFor(50);
    EXPECT_EQ(openDialogs(), 2);
    ASSERT_TRUE(click("month9"));
    ASSERT_TRUE(waitUntil([&] { return openDialogs() == 1; }));
    auto* state = item("calendarPopoverView")->findChild<QObject*>("calendarState");
    EXPECT_EQ(state->property("monthTitle").toString(), "Sep");
    // 31 August moved to September is its last day.
    EXPECT_EQ(state->property("focusDate").toDateTime().date(), QDate(2026, 9, 30));
    // Paging changes the month on screen, not the focus.
    ASSERT_TRUE(click("calendarNext"));
    EXPECT_EQ(state->property("monthTitle").toString(), "Oct");
    EXPECT_EQ(state->property("focusDate").toDateTime().date(), QDate(2026, 9, 30));
}

TEST_F(PickerViews, BirthdayReportsOnlyWithMonthAndDay) {
    load(QSize(390, 844));
    place(host(
        "BirthdayDatePickerView { objectName: 'birthday'; width: 390; height: 300;"
        " onChanged: (v) => host.record(v === null ? 'none' : Qt.formatDate(v, 'yyyy-MM-dd')) }"));
    QQuickItem* month = item("birthdayMonthWheel");
    QQuickItem* day = item("birthdayDayWheel");
    // Each turn of a wheel reports. Month 3 with the day still at 0 gives none; day 15 then
    // completes 15 March 2008.
    month->setProperty("currentIndex", 3);
    day->setProperty("currentIndex", 15);
    spinFor(400);
    snap("birthday_picker_phone");
    // Month 0 takes the date away again, day 31 has no month, and 31 February does not exist. Each
    // of these turns still reports, which makes five in all.
    month->setProperty("currentIndex", 0);
    day->setProperty("currentIndex", 31);
    month->setProperty("currentIndex", 2);
    EXPECT_EQ(picks(), (QStringList{"none", "2008-03-15", "none", "none", "none"}));
}

}  // namespace

namespace {

// The pickers side by side at phone and tablet size, for looking at.
TEST_F(PickerViews, RendersAtPhoneAndTabletSize) {
    // No values are compared here: each pass has to load, place the pickers and save a picture.
    for (const QSize size : {QSize(390, 844), QSize(1280, 800)}) {
        load(size);
        // The Flow wraps the pickers to the window's width. The calendar is min(400, 390 - 20) =
        // 370 wide on the phone and 400 on the tablet.
        place("Flow { width: " + QByteArray::number(size.width()) +
              "; spacing: 10; padding: 10\n"
              "TimeButton { width: 175; height: 50; text: '10:00 AM' }\n"
              "DateButton { width: 200; height: 50; date: new Date(2026, 4, 13) }\n"
              "TimePopoverView { width: 175; height: 300; selected: 10 }\n"
              "CalendarPopoverView { width: Math.min(400, parent.width - 20); height: 450;"
              " date: new Date(2026, 4, 13) }\n"
              "MonthPicker { width: 300; date: new Date(2026, 4, 13) }\n"
              "BirthdayDatePickerView { width: 360; height: 300 }\n}");
        spinFor(300);
        snap(size.width() < 500 ? "pickers_phone" : "pickers_tablet");
        // Each size gets its own window, so this one goes before the next load().
        closeWindow();
    }
}

}  // namespace
