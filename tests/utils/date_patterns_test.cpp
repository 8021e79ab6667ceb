/*
 * Pins the exact English text of the date getters, the pattern formatter beneath such texts and
 * the conversion from a service string to a shop-time text. The getters run through one
 * parameterized test: each PatternCase carries a getter and the two texts it must give for two
 * fixed moments. Getters that take an optional date are wrapped to the common signature, and their
 * absent case has its own test. The last test sets the shop zone through the fixture, since there
 * the text depends on it.
 */
#include <QTimeZone>
#include <functional>

#include "utils/date_pattern.h"
#include "utils/date_texts.h"
#include "utils/date_time_utils.h"
#include "zone_fixture.h"

namespace {

using Getter = std::function<QString(const QDateTime&)>;

struct PatternCase {
    const char* name;
    // One signature for all rows, so plain functions, wrapped ones and lambdas can share the
    // table.
    Getter getter;
    const char* afternoon;  // Monday 2026-01-05 15:30:07 in the value's zone
    const char* morning;    // Thursday 2024-07-04 00:05:09
};

class DisplayPatterns : public ::testing::TestWithParam<PatternCase> {};

TEST_P(DisplayPatterns, EnglishUnitedStates) {
    // Shop-zone values: the texts show the shop's wall clock, not the device's.
    const QTimeZone eastern("US/Eastern");
    const QDateTime afternoon(QDate(2026, 1, 5), QTime(15, 30, 7), eastern);
    // A second zone, with a half-hour offset, shows that the getters read the clock of the value
    // itself. Five minutes past midnight also checks that hour 0 becomes 12 AM on the 12-hour
    // clock and 00 on the 24-hour one.
    const QDateTime morning(QDate(2024, 7, 4), QTime(0, 5, 9), QTimeZone("Asia/Kolkata"));
    EXPECT_EQ(GetParam().getter(afternoon), QString::fromUtf8(GetParam().afternoon));
    EXPECT_EQ(GetParam().getter(morning), QString::fromUtf8(GetParam().morning));
}

template <typename F>
Getter optionalGetter(F f) {
    // Copies f into the lambda, so the returned getter does not depend on the wrapper's parameter
    // after the call ends.
    return [f](const QDateTime& d) { return f(std::optional<QDateTime>(d)); };
}

// The last argument turns each row's name into the test's suffix, so names must be unique and hold
// only letters, digits or underscores. The two dates tell day from month: toDateHHmmA puts the day
// first, giving 05/01/2026 for January 5, while toMMYY gives 01/26 for the same value.
INSTANTIATE_TEST_SUITE_P(
    Getters, DisplayPatterns,
    ::testing::Values(PatternCase{"toHHmmA", DateTexts::toHHmmA, "03:30 PM", "12:05 AM"},
                      PatternCase{"toMMDDYYYYY", optionalGetter(DateTexts::toMMDDYYYYY),
                                  "Jan 05 2026", "Jul 04 2024"},
                      PatternCase{"toMMMddyyyyAtTime", DateTexts::toMMMddyyyyAtTime,
                                  "Jan 05 2026 at 03:30 PM", "Jul 04 2024 at 12:05 AM"},
                      PatternCase{"toDateHHmmA", DateTexts::toDateHHmmA, "05/01/2026, 03:30 PM",
                                  "04/07/2024, 12:05 AM"},
                      PatternCase{"toMMYY", optionalGetter(DateTexts::toMMYY), "01/26", "07/24"},
                      PatternCase{"toYYYYMMdd", DateTexts::toYYYYMMdd, "2026-01-05", "2024-07-04"},
                      PatternCase{"toDayMMMddYYYYHHmmA", DateTexts::toDayMMMddYYYYHHmmA,
                                  "Mon, Jan 05 2026, 03:30 PM", "Thu, Jul 04 2024, 12:05 AM"},
                      PatternCase{"toMMMddyyyyHHMMSS", DateTexts::toMMMddyyyyHHMMSS,
                                  "Jan 05, 2026, 15:30:07", "Jul 04, 2024, 00:05:09"},
                      PatternCase{"toShortDayMMMdd", optionalGetter(DateTexts::toShortDayMMMdd),
                                  "Mon, Jan 05", "Thu, Jul 04"},
                      PatternCase{"toMMMddHHmmA", DateTexts::toMMMddHHmmA, "Jan 05, 03:30 PM",
                                  "Jul 04, 12:05 AM"},
                      PatternCase{"toDayMMMddYYYY", optionalGetter(DateTexts::toDayMMMddYYYY),
                                  "Mon, Jan 05, 2026", "Thu, Jul 04, 2024"},
                      PatternCase{"toEEEddMMMathhMMa", optionalGetter(DateTexts::toEEEddMMMathhMMa),
                                  "Mon Jan 05 at 03:30 PM", "Thu Jul 04 at 12:05 AM"},
                      PatternCase{"toEEEddMMMyyyy", DateTexts::toEEEddMMMyyyy, "Mon Jan 05 2026",
                                  "Thu Jul 04 2024"},
                      PatternCase{"toyyyyMMddHHmmss", DateTexts::toyyyyMMddHHmmss,
                                  "2026-01-05 | 15:30:07", "2024-07-04 | 00:05:09"},
                      PatternCase{"tMMMM", DateTexts::tMMMM, "January", "July"},
                      PatternCase{"tMMM", DateTexts::tMMM, "Jan", "Jul"},
                      PatternCase{"toddDDD", DateTexts::toddDDD, "05 Mon", "04 Thu"},
                      PatternCase{"dateToStringDefault",
                                  [](const QDateTime& d) { return DateTexts::dateToString(d); },
                                  "2026-01-05", "2024-07-04"},
                      PatternCase{"dateTimeZoneText", DateTimeUtils::dateTimeZoneText,
                                  "2026-01-05T15:30:07-05:00", "2024-07-04T00:05:09+05:30"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayPatternsAbsent, OptionalGettersGiveTheEmptyText) {
    // An absent date yields empty text instead of a placeholder or the current date.
    EXPECT_EQ(DateTexts::toMMDDYYYYY(std::nullopt), QString());
    EXPECT_EQ(DateTexts::toMMYY(std::nullopt), QString());
    EXPECT_EQ(DateTexts::toShortDayMMMdd(std::nullopt), QString());
    EXPECT_EQ(DateTexts::toDayMMMddYYYY(std::nullopt), QString());
    EXPECT_EQ(DateTexts::toEEEddMMMathhMMa(std::nullopt), QString());
    EXPECT_EQ(DateTexts::dateToString(std::nullopt), QString());
}

TEST(DatePattern, NamesLiteralsAndDeviceValues) {
    const QDateTime sep(QDate(2024, 9, 1), QTime(12, 0), Qt::LocalTime);
    // Noon is the edge of the 12-hour clock: h must give 12 with PM, not 0. The single M-d style
    // letters add no padding, hence "September 1".
    EXPECT_EQ(formatDatePattern(sep, QStringLiteral("EEEE, MMMM d, h:mm a")),
              QStringLiteral("Sunday, September 1, 12:00 PM"));
    EXPECT_EQ(formatDatePattern(sep, QStringLiteral("MMM")), QStringLiteral("Sep"));
    // The T stands unquoted in the pattern and is copied as it is, because it is not a pattern
    // letter.
    EXPECT_EQ(formatDatePattern(sep, QStringLiteral("yyyy-MM-ddTHH:mm:ss")),
              QStringLiteral("2024-09-01T12:00:00"));
    // Quotes enclose literal text, and a doubled quote inside them stands for one apostrophe, so
    // the word is copied and only the H outside is replaced by the hour.
    EXPECT_EQ(formatDatePattern(sep, QStringLiteral("'o''clock' H")), QStringLiteral("o'clock 12"));
    // 42 milliseconds must be padded to 042; without the zeros the text would read as 420.
    EXPECT_EQ(formatDatePattern(QDateTime(QDate(2024, 9, 1), QTime(9, 5, 3, 42), Qt::UTC),
                                QStringLiteral("HH:mm:ss.SSS")),
              QStringLiteral("09:05:03.042"));
    EXPECT_EQ(formatDatePattern(QDateTime(QDate(1000, 3, 1), QTime(0, 0), Qt::UTC),
                                QStringLiteral("yyyy-MM-dd EEE")),
              QStringLiteral("1000-03-01 Sat"));
    // An invalid date gives empty text whatever the pattern.
    EXPECT_EQ(formatDatePattern(QDateTime(), QStringLiteral("yyyy")), QString());
}

class StrDateToStr : public ZoneFixture {};

TEST_F(StrDateToStr, ShowsTheShopWallClock) {
    setShopZone("America/St_Johns");
    // Newfoundland is two and a half hours behind UTC in July, so 02:00 UTC on the 4th is 23:30 on
    // the 3rd: both the date and the half hour must move.
    EXPECT_EQ(DateTexts::strDateToStr(QStringLiteral("2024-07-04T02:00:00Z")),
              QStringLiteral("July 03, 11:30 PM"));
    setShopZone("");
    // Unreadable input still gives a text, that of midnight on January 1, rather than an empty one
    // or an exception.
    EXPECT_EQ(DateTexts::strDateToStr(QStringLiteral("garbage")),
              QStringLiteral("January 01, 12:00 AM"));
}

}  // namespace
