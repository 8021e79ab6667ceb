#include <gtest/gtest.h>

#include <QJsonObject>

#include "screens/notification/activity_cubit.h"
#include "screens/services/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "screens/services/di/get_it.h"
#include "support/coro_wait.h"
#include "support/shop_app.h"

namespace {

// The stand-in records the shop's own writes in its trail, as the platform does, so the
// Activity tab shows what the desk just did.
class OwnWritesTrail : public ShopApp {};

TEST_F(OwnWritesTrail, SuccessfulWritesAppearNewestFirstWithTheirActorAndChanges) {
    start(QSize(1280, 800));
    // The fixture's token "t" stands for the demo owner's session.
    m_server->store().collection(QStringLiteral("sessions")).append(QJsonObject{
        {QStringLiteral("accessToken"), QStringLiteral("t")},
        {QStringLiteral("userId"), QStringLiteral("user-owner-1")}});
    const auto client = getIt().get<PlatformPlumeoAIClient>();

    ServiceCategoryDTO category;
    category.name = QStringLiteral("Gel extras");
    auto addCategory = client->addNewServiceCategory(category);
    ASSERT_TRUE(runTask(std::move(addCategory)).data.has_value());

    auto staffCall = client->getStaffs();
    const QList<StaffModel> staff = runTask(std::move(staffCall)).data.value_or(QList<StaffModel>());
    ASSERT_FALSE(staff.isEmpty());
    StaffModel renamed = staff.first();
    renamed.firstName = QStringLiteral("Renamed");
    auto update = client->updateStaffInfo(renamed, renamed.id.value_or(QString()));
    ASSERT_TRUE(runTask(std::move(update)).data.has_value());

    // A refused write leaves no trace.
    StaffModel unknown = renamed;
    auto refused = client->updateStaffInfo(unknown, QStringLiteral("no-such-staff"));
    EXPECT_THROW(runTask(std::move(refused)), std::exception);

    ActivityCubit trail(false, nullptr);
    auto fetch = trail.fetch(true);
    runTask(std::move(fetch));
    const QList<ActivityDto> records = trail.state().activities();
    ASSERT_GE(records.size(), 2);
    EXPECT_EQ(records.at(0).action, ActivityType::editStaff);
    EXPECT_EQ(records.at(1).action, ActivityType::createCategory);
    EXPECT_EQ(records.at(0).actorEmail, QStringLiteral("owner@plumeo.test"));
    EXPECT_EQ(records.at(0).resourceId, renamed.id);
    EXPECT_FALSE(records.at(0).computedDiffs().isEmpty());
    EXPECT_TRUE(records.at(1).describeActivity().contains(QStringLiteral("created category")));
}

}  // namespace
