#include <gtest/gtest.h>

#include "core/api/review/review_api_client.h"
#include "core/di/get_it.h"
#include "core/network/dio_client.h"
#include "core/storage/preference_keys.h"
#include "screens/settings/staff_member/cubits/enter_staff_info/enter_staff_info_cubit.h"
#include "screens/staff_passcode_to_action/verify_passcode_to_action_controller.h"
#include "staffgate/staff_gate_fixture.h"
#include "support/wait_until.h"

namespace {

const QString kProviders = QStringLiteral("/scheduling/v3/scheduling/providers");

// A staff login at tablet size with the passcode setting on: the keypad serves booking
// actions only, so Save on the member's own details is refused, and says so.
TEST_F(StaffGateFixture, TabletStaffSaveOfOwnDetailsIsRefusedAndSaysWhy) {
    const QString base = m_server->baseUrl();
    getIt().registerFactory<ReviewApiClient>(
        [base] { return std::make_unique<ReviewApiClient>(DioClient::setup(), base); });
    session(QStringLiteral("Staff"), QStringLiteral("user-staff-1"), true, true);
    prefs()->setString(PrefKeys::shopId, QStringLiteral("shop-demo-1"));
    load(kTabletSize);
    m_navigator->pushNamed(QStringLiteral("/staffMember"));
    // The member's own record opens by itself.
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("staffInfoBufferField")) != nullptr; }));
    spinFor(50);
    m_server->clearRequests();

    ASSERT_TRUE(click(QStringLiteral("staffInfoSave")));
    ASSERT_TRUE(waitUntil([&] { return !m_host->failed.isEmpty(); }));
    EXPECT_EQ(m_host->failed, QStringList{VerifyPasscodeToActionController::kRefusedText});
    EXPECT_EQ(keypad(), nullptr);
    QQuickItem* view = item(QStringLiteral("enterStaffInfo"));
    ASSERT_NE(view, nullptr);
    auto* form = view->property("cubit").value<EnterStaffInfoCubit*>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(waitUntil([&] { return !form->saving(); }));  // Save may be tapped again
    spinFor(50);
    EXPECT_TRUE(requestsTo("PUT", kProviders + QStringLiteral("/staff-1")).isEmpty());
}

}  // namespace
