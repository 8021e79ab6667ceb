#include <QTimeZone>
#include <functional>

#include "constants/date_time_ext.h"
#include "constants/date_time_extension.h"
#include "constants/datetime_ext.h"
#include "constants/tz_datetime_ex.h"
#include "utils/date_pattern.h"
#include "utils/date_time_utils.h"
#include "zone_fixture.h"

namespace {

using Getter = std::function<QString(const QDateTime&)>;

struct PatternCase {
    const char* name;
    Getter getter;
    const char* afternoon;  // Monday 2026-01-05 15:30:07 in the value's zone
    const char* morning;    // Thursday 2024-07-04 00:05:09
};

class DisplayPatterns : public ::testing::TestWithParam<PatternCase> {};

TEST_P(DisplayPatterns, EnglishUnitedStates) {
    // Shop-zone values: the texts show the shop's wall clock, not the device's.
    const QTimeZone eastern("US/Eastern");
    const QDateTime afternoon(QDate(2026, 1, 5), QTime(15, 30, 7), eastern);
    const QDateTime morning(QDate(2024, 7, 4), QTime(0, 5, 9), QTimeZone("Asia/Kolkata"));
    EXPECT_EQ(GetParam().getter(afternoon), QString::fromUtf8(GetParam().afternoon));
    EXPECT_EQ(GetParam().getter(morning), QString::fromUtf8(GetParam().morning));
}

template <typename F>
Getter optionalGetter(F f) {
    return [f](const QDateTime& d) { return f(std::optional<QDateTime>(d)); };
}

INSTANTIATE_TEST_SUITE_P(
    Getters, DisplayPatterns,
    ::testing::Values(
        PatternCase{"toHHmmA", DateTimeExt::toHHmmA, "03:30 PM", "12:05 AM"},
        PatternCase{"toMMDDYYYYY", optionalGetter(DateTimeExt::toMMDDYYYYY), "Jan 05 2026",
                    "Jul 04 2024"},
        PatternCase{"toMMMddyyyyAtTime", DateTimeExt::toMMMddyyyyAtTime, "Jan 05 2026 at 03:30 PM",
                    "Jul 04 2024 at 12:05 AM"},
        PatternCase{"toDateHHmmA", DateTimeExt::toDateHHmmA, "05/01/2026, 03:30 PM",
                    "04/07/2024, 12:05 AM"},
        PatternCase{"toMMYY", optionalGetter(DateTimeExt::toMMYY), "01/26", "07/24"},
        PatternCase{"toYYYYMMdd", DateTimeExt::toYYYYMMdd, "2026-01-05", "2024-07-04"},
        PatternCase{"toDayMMMddYYYYHHmmA", DatetimeExt::toDayMMMddYYYYHHmmA,
                    "Mon, Jan 05 2026, 03:30 PM", "Thu, Jul 04 2024, 12:05 AM"},
        PatternCase{"toMMMddyyyyHHMMSS", DatetimeExt::toMMMddyyyyHHMMSS, "Jan 05, 2026, 15:30:07",
                    "Jul 04, 2024, 00:05:09"},
        PatternCase{"toShortDayMMMdd", optionalGetter(DatetimeExt::toShortDayMMMdd), "Mon, Jan 05",
                    "Thu, Jul 04"},
        PatternCase{"toMMMddHHmmA", DatetimeExt::toMMMddHHmmA, "Jan 05, 03:30 PM",
                    "Jul 04, 12:05 AM"},
        PatternCase{"toDayMMMddYYYY", optionalGetter(DatetimeExt::toDayMMMddYYYY),
                    "Mon, Jan 05, 2026", "Thu, Jul 04, 2024"},
        PatternCase{"toEEEddMMMathhMMa", optionalGetter(DatetimeExt::toEEEddMMMathhMMa),
                    "Mon Jan 05 at 03:30 PM", "Thu Jul 04 at 12:05 AM"},
        PatternCase{"toEEEddMMMyyyy", DatetimeExt::toEEEddMMMyyyy, "Mon Jan 05 2026",
                    "Thu Jul 04 2024"},
        PatternCase{"toyyyyMMddHHmmss", DatetimeExt::toyyyyMMddHHmmss, "2026-01-05 | 15:30:07",
                    "2024-07-04 | 00:05:09"},
        PatternCase{"tMMMM", DateTimeExtension::tMMMM, "January", "July"},
        PatternCase{"tMMM", DateTimeExtension::tMMM, "Jan", "Jul"},
        PatternCase{"toddDDD", DateTimeExtension::toddDDD, "05 Mon", "04 Thu"},
        PatternCase{"dateToStringDefault",
                    [](const QDateTime& d) { return DateTimeUtils::dateToString(d); }, "2026-01-05",
                    "2024-07-04"},
        PatternCase{"dateTimeZoneText", TZDatetimeEx::dateTimeZoneText, "2026-01-05T15:30:07-05:00",
                    "2024-07-04T00:05:09+05:30"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayPatternsAbsent, OptionalGettersGiveTheEmptyText) {
    EXPECT_EQ(DateTimeExt::toMMDDYYYYY(std::nullopt), QString());
    EXPECT_EQ(DateTimeExt::toMMYY(std::nullopt), QString());
    EXPECT_EQ(DatetimeExt::toShortDayMMMdd(std::nullopt), QString());
    EXPECT_EQ(DatetimeExt::toDayMMMddYYYY(std::nullopt), QString());
    EXPECT_EQ(DatetimeExt::toEEEddMMMathhMMa(std::nullopt), QString());
    EXPECT_EQ(DateTimeUtils::dateToString(std::nullopt), QString());
}

TEST(DatePattern, NamesLiteralsAndDeviceValues) {
    const QDateTime sep(QDate(2024, 9, 1), QTime(12, 0), Qt::LocalTime);
    EXPECT_EQ(formatDatePattern(sep, QStringLiteral("EEEE, MMMM d, h:mm a")),
              QStringLiteral("Sunday, September 1, 12:00 PM"));
    EXPECT_EQ(formatDatePattern(sep, QStringLiteral("MMM")), QStringLiteral("Sep"));
    EXPECT_EQ(formatDatePattern(sep, QStringLiteral("yyyy-MM-ddTHH:mm:ss")),
              QStringLiteral("2024-09-01T12:00:00"));
    EXPECT_EQ(formatDatePattern(sep, QStringLiteral("'o''clock' H")), QStringLiteral("o'clock 12"));
    EXPECT_EQ(formatDatePattern(QDateTime(QDate(2024, 9, 1), QTime(9, 5, 3, 42), Qt::UTC),
                                QStringLiteral("HH:mm:ss.SSS")),
              QStringLiteral("09:05:03.042"));
    EXPECT_EQ(formatDatePattern(QDateTime(QDate(1000, 3, 1), QTime(0, 0), Qt::UTC),
                                QStringLiteral("yyyy-MM-dd EEE")),
              QStringLiteral("1000-03-01 Sat"));
    EXPECT_EQ(formatDatePattern(QDateTime(), QStringLiteral("yyyy")), QString());
}

class StrDateToStr : public ZoneFixture {};

TEST_F(StrDateToStr, ShowsTheShopWallClock) {
    setShopZone("America/St_Johns");
    EXPECT_EQ(DateTimeUtils::strDateToStr(QStringLiteral("2024-07-04T02:00:00Z")),
              QStringLiteral("July 03, 11:30 PM"));
    setShopZone("");
    EXPECT_EQ(DateTimeUtils::strDateToStr(QStringLiteral("garbage")),
              QStringLiteral("January 01, 12:00 AM"));
}

}  // namespace
