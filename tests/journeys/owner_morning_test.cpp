#include <gtest/gtest.h>

#include "journey_app.h"
#include "routes/app_navigator.h"
#include "support/wait_until.h"

namespace {

class OwnerMorning : public JourneyApp,
                     public ::testing::WithParamInterface<std::pair<const char*, QSize>> {};

// The demo owner signs in, chooses the shop and sees today's bookings in their staff
// columns; switches to tomorrow and back; opens the agenda.
TEST_P(OwnerMorning, TodaysBookingsTomorrowAndBackAndTheAgenda) {
    const auto [name, size] = GetParam();
    start(size);
    ASSERT_TRUE(signIn(QStringLiteral("owner@plumeo.test"), QStringLiteral("demo-owner")));

    ASSERT_NE(waitItem(QStringLiteral("dayGrid"), 10000), nullptr);
    const bool anyCard = waitUntil([&] { return !cards().isEmpty(); }, 10000);
    ASSERT_TRUE(anyCard);
    const QStringList today = cards();
    // Columns by staff member: the staff headings show the demo's staff.
    EXPECT_NE(waitShown(QStringLiteral("Mia")), nullptr);

    const QDate tomorrow = m_day.addDays(1);
    const QString tomorrowName = QStringLiteral("day_") + tomorrow.toString(Qt::ISODate);
    if (!waitItem(tomorrowName, 1000)) {  // tomorrow is on the next page of the strip
        ASSERT_TRUE(tapName(QStringLiteral("nextPage")));
    }
    ASSERT_TRUE(tapName(tomorrowName));
    ASSERT_TRUE(waitUntil([&] { return !cards().isEmpty() && cards() != today; }, 10000));

    ASSERT_TRUE(tapName(QStringLiteral("todayBox")));
    ASSERT_TRUE(waitUntil([&] { return cards() == today; }, 10000));

    ASSERT_TRUE(tapName(QStringLiteral("viewSwitch")));
    ASSERT_NE(waitItem(QStringLiteral("agendaView")), nullptr);
    finalShot(QStringLiteral("owner_morning_") + QLatin1String(name));
}

INSTANTIATE_TEST_SUITE_P(Sizes, OwnerMorning,
                         ::testing::Values(std::pair{"phone", SignedInApp::kPhone},
                                           std::pair{"tablet", SignedInApp::kTablet}),
                         [](const auto& info) { return std::string(info.param.first); });

}  // namespace
