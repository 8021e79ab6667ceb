#include <gtest/gtest.h>

#include "journey_app.h"
#include "routes/app_navigator.h"
#include "support/wait_until.h"

namespace {

class Permissions : public JourneyApp {
protected:
    int deletesSent() const {
        int n = 0;
        for (const LocalRequest& r : m_server->requests()) {
            n += r.method == "DELETE" && r.path.startsWith(QStringLiteral("/scheduling/")) ? 1 : 0;
        }
        return n;
    }
};

// A staff login sees its own tabs only: no customers, no AI inbox, the staff-side
// calendar, and its own notifications without the shop's audit trail.
TEST_F(Permissions, AStaffLoginSeesOnlyWhatItMay) {
    start(kPhone);
    ASSERT_TRUE(signIn(QStringLiteral("staff@plumeo.test"), QStringLiteral("demo-staff")));
    ASSERT_NE(waitItem(QStringLiteral("myBottomBar")), nullptr);
    EXPECT_NE(waitItem(QStringLiteral("staffThreeDayView"), 10000), nullptr);
    EXPECT_EQ(waitItem(QStringLiteral("bottomBarItem1"), 300), nullptr);  // customers
    EXPECT_EQ(waitItem(QStringLiteral("bottomBarItem3"), 300), nullptr);  // AI inbox
    finalShot(QStringLiteral("staff_calendar_phone"));

    ASSERT_TRUE(tapName(QStringLiteral("bottomBarItem2")));  // activity
    ASSERT_NE(waitShown(QStringLiteral("Notification")), nullptr);
    EXPECT_EQ(waitItem(QStringLiteral("activityPageDropdown"), 300), nullptr);
    finalShot(QStringLiteral("staff_activity_phone"));
}

// With the shop's passcode on, deleting a booking asks for a passcode first; a wrong one
// is refused and nothing is deleted.
TEST_F(Permissions, AGatedDeleteAsksForThePasscodeAndRefusesAWrongOne) {
    m_server->enablePasscodeGate();
    start(kTablet);
    ASSERT_TRUE(signIn(QStringLiteral("owner@plumeo.test"), QStringLiteral("demo-owner")));
    ASSERT_TRUE(waitUntil([&] { return !cards().isEmpty(); }, 10000));
    ASSERT_TRUE(tapCard(QStringLiteral("Sophia Johnson")));
    ASSERT_TRUE(tapName(QStringLiteral("detailDelete")));
    ASSERT_NE(waitItem(QStringLiteral("passcodeCard")), nullptr);
    for (const QChar d : QStringLiteral("9999")) {
        ASSERT_TRUE(tapName(QStringLiteral("passcodeKey_") + d));
    }
    EXPECT_NE(waitShown(QStringLiteral("You do not have permission")), nullptr);
    finalShot(QStringLiteral("gated_delete_refused_tablet"));
    EXPECT_EQ(deletesSent(), 0);
}

}  // namespace
