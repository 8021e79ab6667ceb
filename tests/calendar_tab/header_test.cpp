/*
 * Checks the rules behind the calendar header: badge text, the day a year choice leads to, week
 * and month page numbers, and which content the tab shows. Those tests call static functions with
 * fixed dates and flags, so they need no fixture. The last one builds a header over the calendar
 * fixture and reads its day cells back as maps. There the preference is written before each header
 * is built, and an event on the bus then overrides it.
 */
#include <gtest/gtest.h>

#include "calendar/calendar_support.h"
#include "core/events/event_bus.h"
#include "core/events/ui_events.h"
#include "screens/appointment_list/cubits/modify_apt_cubit.h"
#include "screens/appointment_list/widgets/calendar_tab_scope.h"
#include "screens/appointment_list/widgets/header/calendar_header_model.h"
#include "utils/app_clock.h"

namespace {

// The cap lies between 99 and 100: 99 is printed as it is, while 100 and 3000 both give "99+".
// Zero and a negative count give an empty text, the same value the badge test at the end reads as
// "not shown".
TEST(CalendarHeader, BadgeTexts) {
    const struct {
        int count;
        const char* text;
    } cases[] = {{-1, ""}, {0, ""}, {1, "1"}, {42, "42"}, {99, "99"}, {100, "99+"}, {3000, "99+"}};
    for (const auto& c : cases) {
        EXPECT_EQ(CalendarHeaderModel::badgeText(c.count), QString::fromLatin1(c.text)) << c.count;
    }
}

TEST(CalendarHeader, YearChoiceFallsBackToTodayBeforeThePresent) {
    const QDateTime now(QDate(2026, 12, 26), QTime(23, 0));
    const QDate selected(2026, 12, 3);
    // The current year: the first of the month has passed, so today.
    EXPECT_EQ(CalendarHeaderModel::yearPick(selected, 2026, now), now);
    // A later year: the first of the selected day's month there.
    EXPECT_EQ(CalendarHeaderModel::yearPick(selected, 2027, now), QDate(2027, 12, 1).startOfDay());
    // 1 December 2024 lies before now as well, so a past year gives now itself, time of day
    // included, and not a day in that year.
    EXPECT_EQ(CalendarHeaderModel::yearPick(selected, 2024, now), now);
    // The same on the first of the month itself (midnight has passed).
    EXPECT_EQ(CalendarHeaderModel::yearPick(QDate(2026, 12, 1), 2026,
                                            QDateTime(QDate(2026, 12, 1), QTime(0, 5))),
              QDateTime(QDate(2026, 12, 1), QTime(0, 5)));
}

TEST(CalendarHeader, StripPagesRunMondayFirstFrom2024To2050) {
    // The flag picks the unit: false numbers weeks, true numbers months. Week page 0 starts on
    // Monday 1 January 2024, so Sunday the 7th is still on it and the 8th opens page 1.
    EXPECT_EQ(CalendarHeaderModel::pageOf(QDate(2024, 1, 1), false), 0);
    EXPECT_EQ(CalendarHeaderModel::pageOf(QDate(2024, 1, 7), false), 0);
    EXPECT_EQ(CalendarHeaderModel::pageOf(QDate(2024, 1, 8), false), 1);
    EXPECT_EQ(CalendarHeaderModel::pageOf(QDate(2023, 6, 1), false), 0);  // clamped
    // 31 December 2050 is 9861 days after the first Monday, and 9861 / 7 rounds down to week page
    // 1408. Later dates are held at that page.
    const int lastWeek = CalendarHeaderModel::pageOf(QDate(2050, 12, 31), false);
    EXPECT_EQ(CalendarHeaderModel::pageOf(QDate(2060, 1, 1), false), lastWeek);
    EXPECT_EQ(CalendarHeaderModel::pageStart(lastWeek, false).dayOfWeek(), 1);
    // Month pages count from January 2024: 26 years * 12 + 11 = 323 for December 2050. The other
    // way, page 14 is 12 + 2 months on, March 2025.
    EXPECT_EQ(CalendarHeaderModel::pageOf(QDate(2050, 12, 31), true), 323);
    EXPECT_EQ(CalendarHeaderModel::pageStart(14, true), QDate(2025, 3, 1));
    // pageOf and pageStart must agree: 29 February 2024 is 59 days in, so page 8, which starts 56
    // days in, on the 26th.
    for (const QDate d : {QDate(2024, 2, 29), QDate(2031, 7, 15), QDate(2050, 12, 31)}) {
        const int page = CalendarHeaderModel::pageOf(d, false);
        const QDate start = CalendarHeaderModel::pageStart(page, false);
        EXPECT_TRUE(start <= d && d < start.addDays(7)) << d.toString().toStdString();
    }
}

TEST(CalendarHeader, ContentRule) {
    const struct {
        bool initializing, noStaff, agenda, staffSide;
        const char* content;
    } cases[] = {
        {true, true, true, true, "loading"},  {false, true, true, false, "empty"},
        {false, true, false, true, "empty"},  {false, false, true, false, "agenda"},
        {false, false, true, true, "agenda"}, {false, false, false, false, "grid"},
        {false, false, false, true, "staff"},
    };
    // The rows fix the precedence: initializing beats noStaff, which beats agenda. The staff side
    // decides between "staff" and "grid" just when the other three are false.
    for (const auto& c : cases) {
        EXPECT_EQ(CalendarTabScope::contentFor(c.initializing, c.noStaff, c.agenda, c.staffSide),
                  QString::fromLatin1(c.content));
    }
}

// The day cells' badges follow the stored flag, then the bus; the selected day always
// shows its count.
class HeaderCounts : public CalendarFixture {
protected:
    // The badge texts of the selected day and of another day with a count.
    std::pair<QString, QString> badges(const CalendarHeaderModel& header, const QDate& other) {
        // Both texts stay empty if no cell matches, so a day missing from the page would look like
        // a hidden badge.
        QString selected;
        QString rest;
        for (const QVariant& v : header.cells(header.currentPage())) {
            const QVariantMap cell = v.toMap();
            if (cell.value("selected").toBool()) {
                selected = cell.value("badge").toString();
            } else if (cell.value("key").toString() == other.toString(Qt::ISODate)) {
                rest = cell.value("badge").toString();
            }
        }
        return {selected, rest};
    }
};

TEST_F(HeaderCounts, FlagFromThePreferenceThenTheBusAndTheSelectedDayAlways) {
    const struct {
        std::optional<bool> stored;
        std::optional<bool> posted;
        bool othersShown;
    } cases[] = {{std::nullopt, std::nullopt, true},
                 {false, std::nullopt, false},
                 {true, std::nullopt, true},
                 {false, true, true},
                 {true, false, false}};
    AppointmentListCubit& cubit = start();
    ModifyAptCubit modify;
    const QDate today = m_day->state().date.date();
    // A day of this week (other than the selected one) with appointments.
    QDate other;
    // badges() reads just the header's current page, so the other day has to share the selected
    // day's week page.
    for (auto it = cubit.state().monthCounts.cbegin(); it != cubit.state().monthCounts.cend();
         ++it) {
        const QDate d = QDate::fromString(it.key(), Qt::ISODate);
        if (d != today &&
            CalendarHeaderModel::pageOf(d, false) == CalendarHeaderModel::pageOf(today, false)) {
            other = d;
            break;
        }
    }
    ASSERT_TRUE(other.isValid());
    ASSERT_TRUE(cubit.state().monthCounts.value(AppointmentListCubit::dayKeyFor(today)) > 0);
    // A new header per round keeps an event posted in one case from deciding the next.
    for (const auto& c : cases) {
        if (c.stored) {
            prefs()->setBool(QStringLiteral("defaultDisplayAptCount"), *c.stored);
        } else {
            prefs()->remove(QStringLiteral("defaultDisplayAptCount"));
        }
        CalendarHeaderModel header(*m_day, cubit, modify);
        if (c.posted) {
            // The posted value is the opposite of the stored one in both rows that post, so the
            // wait can't pass before the event has reached the header.
            EventBusManager::eventBus().fire(SetDisplayAppointmentCount{*c.posted});
            ASSERT_TRUE(waitUntil([&] { return header.showCounts() == *c.posted; }));
        }
        const auto [selected, rest] = badges(header, other);
        EXPECT_FALSE(selected.isEmpty());
        EXPECT_EQ(!rest.isEmpty(), c.othersShown);
    }
    modify.close();
}

}  // namespace
