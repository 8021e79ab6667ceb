/*
 * Checks how a report's time type and the current moment become a start and an end, and how the
 * date picker page and its month calendar keep custom dates within bounds. The tests run in New
 * York time, where two days a year are not 24 hours long, so arithmetic in hours would give
 * different results from arithmetic in calendar days. The fixture switches the process to that
 * zone before each test and afterwards puts back both the zone and the clock.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <ctime>

#include "screens/settings/report/report_calendar_state.h"
#include "screens/settings/report/select_time_args.h"
#include "screens/settings/report/select_time_page_model.h"
#include "utils/app_clock.h"

namespace {

// The process runs in a zone with daylight saving for these tests.
class InNewYork : public ::testing::Test {
protected:
    void SetUp() override {
        m_zone = qgetenv("TZ");
        qputenv("TZ", "America/New_York");
        // The C library keeps the zone it has already read, so tzset has to follow each change of
        // TZ.
        tzset();
    }
    void TearDown() override {
        // Drops a fixed time set by a test, so that it does not leak into later ones.
        AppClock::setSource({});
        // qgetenv gives a null array when TZ was not set at all and an empty one when it was set
        // to nothing; the two are restored differently.
        if (m_zone.isNull()) {
            qunsetenv("TZ");
        } else {
            qputenv("TZ", m_zone);
        }
        tzset();
    }
    // Text without an offset is read as local time, so this gives New York times once SetUp has
    // run.
    static QDateTime at(const char* text) {
        return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
    }
    QByteArray m_zone;
};

// Ranges keep the time of day across a clock change. Yesterday from 2 November 00:30 is 1 November
// 00:30, which is 25 hours earlier; going back 24 hours would give 01:30. Seven days before 10
// March 10:00 is likewise 3 March 10:00, not 09:00.
TEST_F(InNewYork, RangesStepByCalendarDays) {
    // Weeks run from Monday to Sunday: Sunday 1 November still belongs to the week of 26 October,
    // and last week seen from Wednesday 11 March is 2 to 8 March. A month runs from its first to
    // its last day, both at midnight, while the other rows keep the time of now.
    struct Case {
        const char* now;
        TimeType type;
        const char* start;
        const char* end;
    };
    // 2026: clocks go forward on Sunday 8 March, back on Sunday 1 November.
    const Case cases[] = {
        {"2026-12-26T15:30:00", TimeType::today, "2026-12-26T15:30:00", "2026-12-26T15:30:00"},
        {"2026-03-09T10:15:00", TimeType::yesterday, "2026-03-08T10:15:00", "2026-03-08T10:15:00"},
        {"2026-11-02T00:30:00", TimeType::yesterday, "2026-11-01T00:30:00", "2026-11-01T00:30:00"},
        {"2026-03-10T10:00:00", TimeType::last7Days, "2026-03-03T10:00:00", "2026-03-10T10:00:00"},
        {"2026-03-31T08:00:00", TimeType::last30Days, "2026-03-01T08:00:00", "2026-03-31T08:00:00"},
        {"2026-11-01T12:00:00", TimeType::thisWeek, "2026-10-26T12:00:00", "2026-11-01T12:00:00"},
        {"2026-03-11T09:00:00", TimeType::lastWeek, "2026-03-02T09:00:00", "2026-03-08T09:00:00"},
        {"2026-02-14T09:00:00", TimeType::thisMonth, "2026-02-01T00:00:00", "2026-02-28T00:00:00"},
        {"2026-01-31T23:00:00", TimeType::thisMonth, "2026-01-01T00:00:00", "2026-01-31T00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.now) + " " + time_type::label(c.type).toStdString());
        const SelectTimeArgs range = report_range::compute(c.type, at(c.now), {}, {});
        EXPECT_EQ(range.type, c.type);
        // Both ends are optional and are dereferenced below, so the test must stop here if one is
        // absent.
        ASSERT_TRUE(range.start && range.end);
        EXPECT_EQ(range.start->toString(Qt::ISODate), QString::fromLatin1(c.start));
        EXPECT_EQ(range.end->toString(Qt::ISODate), QString::fromLatin1(c.end));
    }
    // A custom range gives its own dates; the others ignore them.
    const QDateTime a = at("2026-05-01T00:00:00");
    const QDateTime b = at("2026-05-09T00:00:00");
    EXPECT_EQ(report_range::compute(TimeType::custom, at("2026-12-26T10:00:00"), a, b),
              (SelectTimeArgs{TimeType::custom, a, b}));
    EXPECT_EQ(report_range::compute(TimeType::today, at("2026-12-26T10:00:00"), a, b).start,
              at("2026-12-26T10:00:00"));
}

TEST_F(InNewYork, ATimeTheClocksSkipMovesForward) {
    // 02:30 does not exist on 8 March 2026.
    const QDateTime moved = report_range::atLocalTime(QDate(2026, 3, 8), QTime(2, 30));
    ASSERT_TRUE(moved.isValid());
    EXPECT_EQ(moved.date(), QDate(2026, 3, 8));
    // The exact time is left open: 03:00 and 03:30 would both pass, as long as the date stays 8
    // March.
    EXPECT_GE(moved.time(), QTime(3, 0));
    const SelectTimeArgs yesterday =
        report_range::compute(TimeType::yesterday, at("2026-03-09T02:30:00"), {}, {});
    EXPECT_EQ(yesterday.start->date(), QDate(2026, 3, 8));
    EXPECT_GE(yesterday.start->time(), QTime(3, 0));
}

TEST_F(InNewYork, CustomDatesKeepTheirBounds) {
    // Fixes today at 26 December, the latest day the pickers accept below.
    AppClock::setSource([] { return at("2026-12-26T15:30:00"); });
    SelectTimePageModel page(
        SelectTimeArgs{TimeType::custom, at("2026-12-01T00:00:00"), at("2026-12-05T00:00:00")});
    EXPECT_EQ(page.startText(), QStringLiteral("Tue, Dec 01, 2026"));
    // A start after the end moves the end along.
    page.pickStartDate(QDate(2026, 12, 10));
    EXPECT_EQ(page.state().start, at("2026-12-10T00:00:00"));
    EXPECT_EQ(page.state().end, at("2026-12-10T00:00:00"));
    // Out of bounds: before 1900, after today, an end before the start.
    page.pickStartDate(QDate(1899, 12, 31));
    page.pickStartDate(QDate(2026, 12, 27));
    page.pickEndDate(QDate(2026, 12, 9));
    page.pickEndDate(QDate(2026, 12, 27));
    // The four refused picks are ignored, not moved to the nearest bound, so both dates are still
    // 10 December.
    EXPECT_EQ(page.state().start.date(), QDate(2026, 12, 10));
    EXPECT_EQ(page.state().end.date(), QDate(2026, 12, 10));
    // Today itself is allowed: the upper bound is inclusive.
    page.pickEndDate(QDate(2026, 12, 26));
    EXPECT_EQ(page.endText(), QStringLiteral("Sat, Dec 26, 2026"));

    page.save();
    const auto custom = page.result().value<SelectTimeArgs>();
    EXPECT_EQ(custom, (SelectTimeArgs{TimeType::custom, at("2026-12-10T00:00:00"),
                                      at("2026-12-26T00:00:00")}));
    // Another type ignores the custom dates.
    page.select(time_type::indexOf(TimeType::today));
    page.save();
    EXPECT_EQ(page.result().value<SelectTimeArgs>().start, at("2026-12-26T15:30:00"));

    // Absent dates start at the present moment.
    SelectTimePageModel fresh(SelectTimeArgs{TimeType::thisWeek, std::nullopt, std::nullopt});
    EXPECT_EQ(fresh.state().start, at("2026-12-26T15:30:00"));
    EXPECT_EQ(fresh.selectedIndex(), 2);

    // The month calendar of the end picker: nothing before the start or after today.
    ReportCalendarState calendar;
    calendar.setFirstDay(QStringLiteral("2026-12-10"));
    calendar.setLastDay(QStringLiteral("2026-12-26"));
    calendar.setInitialDay(QStringLiteral("2027-01-04"));  // past the last day: shown clamped
    EXPECT_EQ(calendar.title(), QStringLiteral("December 2026"));
    EXPECT_FALSE(calendar.canGoForward());
    EXPECT_FALSE(calendar.canGoBack());
    EXPECT_FALSE(calendar.isSelectable(QDate(2026, 12, 9)));
    EXPECT_TRUE(calendar.isSelectable(QDate(2026, 12, 26)));
    EXPECT_FALSE(calendar.isSelectable(QDate(2026, 12, 27)));
    int enabled = 0;
    // Both bounds count, so 10 to 26 December gives 26 - 10 + 1 = 17 enabled cells; the rest of
    // the grid is disabled.
    for (const QVariant& cell : calendar.days()) {
        enabled += cell.toMap().value(QStringLiteral("enabled")).toBool() ? 1 : 0;
    }
    EXPECT_EQ(enabled, 17);
}

}  // namespace
