#include <gtest/gtest.h>

#include "journey_app.h"
#include "routes/app_navigator.h"
#include "support/wait_until.h"

namespace {

class Faults : public JourneyApp {
protected:
    int sent(const QByteArray& method, const QString& path) const {
        int n = 0;
        for (const LocalRequest& r : m_server->requests()) {
            n += r.method == method && r.path.endsWith(path) ? 1 : 0;
        }
        return n;
    }
};

// The access token runs out while the owner moves to the next day: the next day's read is
// refused with 401, the session is refreshed and the read repeated, and the owner simply
// sees the next day's bookings, still signed in.
TEST_F(Faults, AnExpiredTokenIsRefreshedWithoutTheUserNoticing) {
    start(kTablet);
    ASSERT_TRUE(signIn(QStringLiteral("owner@plumeo.test"), QStringLiteral("demo-owner")));
    ASSERT_TRUE(waitUntil([&] { return !cards().isEmpty(); }, 10000));
    const QStringList today = cards();
    const int refreshes = sent("POST", QStringLiteral("/auth/refresh-token"));

    FailureRule expired;
    expired.method = "POST";
    expired.pathPrefix = QStringLiteral("/scheduling/v3/scheduling/appointments/search-day");
    expired.status = 401;
    m_server->failures().add(expired);

    const QString tomorrow = QStringLiteral("day_") + m_day.addDays(1).toString(Qt::ISODate);
    ASSERT_TRUE(tapName(tomorrow));
    ASSERT_TRUE(waitUntil([&] { return !cards().isEmpty() && cards() != today; }, 10000));
    EXPECT_GT(sent("POST", QStringLiteral("/auth/refresh-token")), refreshes);
    EXPECT_EQ(navigator().currentRouteName(), QStringLiteral("/mainShell"));
    EXPECT_EQ(waitItem(QStringLiteral("okDialogMessage"), 300), nullptr);
    finalShot(QStringLiteral("token_refreshed_tablet"));
}

}  // namespace
