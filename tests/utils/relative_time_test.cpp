/*
 * Checks the two relative-time labels against a current time pinned at 14:00 on the device, so
 * results do not depend on when the test runs. Values are made by stepping back from that moment
 * in milliseconds. The first label depends on elapsed time alone, while the second also depends on
 * the zone carried by the value.
 */
#include <QTimeZone>

#include "utils/date_texts.h"
#include "zone_fixture.h"

namespace {

class RelativeTime : public ZoneFixture {
protected:
    void SetUp() override { pinNow(m_now); }
    // A negative argument gives a moment in the future.
    QDateTime ago(qint64 ms) const { return m_now.addMSecs(-ms); }

    const QDateTime m_now = local(2024, 7, 10, 14, 0);
};

constexpr qint64 kSecond = 1000;
constexpr qint64 kMinute = 60 * kSecond;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;

TEST_F(RelativeTime, TimeAgoTakesTheFirstRuleThatHolds) {
    struct Case {
        qint64 ago;
        const char* expected;
    };
    // Units are cut, not rounded: 59 minutes 59 seconds is still 59 minutes, and one millisecond
    // short of two days is 1 day. Under 3 seconds, or in the future, the text is "Just now". From
    // seven days on it stays at "1 week ago", even after 30 days.
    const Case cases[] = {
        {-5 * kMinute, "Just now"},
        {0, "Just now"},
        {2900, "Just now"},
        {3 * kSecond, "3 seconds ago"},
        {59 * kSecond, "59 seconds ago"},
        {kMinute, "1 minute ago"},
        {59 * kMinute + 59 * kSecond, "59 minutes ago"},
        {kHour, "1 hour ago"},
        {23 * kHour, "23 hours ago"},
        {kDay, "1 day ago"},
        {2 * kDay - 1, "1 day ago"},
        {2 * kDay, "2 days ago"},
        {6 * kDay + 23 * kHour, "6 days ago"},
        {7 * kDay, "1 week ago"},
        {30 * kDay, "1 week ago"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTexts::timeAgo(ago(c.ago)), QString::fromLatin1(c.expected)) << c.ago;
    }
}

TEST_F(RelativeTime, ConversationLabelInTheValuesOwnZone) {
    const QTimeZone shop("US/Pacific");
    const auto shopAgo = [&](qint64 ms) { return ago(ms).toTimeZone(shop); };
    // now is 2024-07-10 14:00 on the device = 12:00 UTC = 05:00 in the shop.
    EXPECT_EQ(DateTexts::timeAgoV2(shopAgo(kHour)), QStringLiteral("04:00"));
    EXPECT_EQ(DateTexts::timeAgoV2(ago(kHour)), QStringLiteral("13:00"));
    EXPECT_EQ(DateTexts::timeAgoV2(shopAgo(-kHour)), QStringLiteral("06:00"));
    // 23 hours back is 06:00 on the previous date, yet the label is still a clock time.
    EXPECT_EQ(DateTexts::timeAgoV2(shopAgo(23 * kHour)), QStringLiteral("06:00"));
    EXPECT_EQ(DateTexts::timeAgoV2(shopAgo(30 * kHour)), QStringLiteral("Yesterday"));
    // From two days back to just under fourteen the label is the weekday, so a name can mean last
    // week: ten days back gives Sunday, June 30.
    EXPECT_EQ(DateTexts::timeAgoV2(shopAgo(2 * kDay)), QStringLiteral("Monday"));
    EXPECT_EQ(DateTexts::timeAgoV2(shopAgo(10 * kDay)), QStringLiteral("Sunday"));
    EXPECT_EQ(DateTexts::timeAgoV2(shopAgo(14 * kDay - 1)), QStringLiteral("Wednesday"));
    // Exactly fourteen days is the first value shown as a date; one millisecond less still gives
    // Wednesday.
    EXPECT_EQ(DateTexts::timeAgoV2(shopAgo(14 * kDay)), QStringLiteral("06/26/24"));
    EXPECT_EQ(DateTexts::timeAgoV2(shopAgo(400 * kDay)), QStringLiteral("06/06/23"));
}

}  // namespace
