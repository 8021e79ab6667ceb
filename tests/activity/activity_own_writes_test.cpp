#include <gtest/gtest.h>

#include <QJsonObject>
#include <functional>

#include "core/api/auth/auth_api_client.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/api/review/review_api_client.h"
#include "core/di/get_it.h"
#include "models/checkout/checkout_dto.h"
#include "screens/notification/activity_cubit.h"
#include "support/coro_wait.h"
#include "support/shop_app.h"

namespace {

// The stand-in records the shop's own writes in its trail, as the platform does, so the
// Activity tab shows what the desk just did.
class OwnWritesTrail : public ShopApp {};

TEST_F(OwnWritesTrail, SuccessfulWritesAppearNewestFirstWithTheirActorAndChanges) {
    start(QSize(1280, 800));
    // The fixture's token "t" stands for the demo owner's session.
    m_server->store()
        .collection(QStringLiteral("sessions"))
        .append(QJsonObject{{QStringLiteral("accessToken"), QStringLiteral("t")},
                            {QStringLiteral("userId"), QStringLiteral("user-owner-1")}});
    const auto client = getIt().get<PlatformPlumeoAIClient>();

    ServiceCategoryDTO category;
    category.name = QStringLiteral("Gel extras");
    auto addCategory = client->addNewServiceCategory(category);
    ASSERT_TRUE(runTask(std::move(addCategory)).data.has_value());

    auto staffCall = client->getStaffs();
    const QList<StaffModel> staff =
        runTask(std::move(staffCall)).data.value_or(QList<StaffModel>());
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

// A checkout and a change of the business name are recorded too; the trail comes newest
// first, seeded and new events alike, and each record reads as a sentence with its
// source, its part of the staff record and the status labels.
TEST_F(OwnWritesTrail, EveryWriteIsRecordedInTimeOrderAndWordedAsASentence) {
    start(QSize(1280, 800));
    m_server->store()
        .collection(QStringLiteral("sessions"))
        .append(QJsonObject{{QStringLiteral("accessToken"), QStringLiteral("t")},
                            {QStringLiteral("userId"), QStringLiteral("user-owner-1")}});
    const auto platform = getIt().get<PlatformPlumeoAIClient>();
    auto staffCall = platform->getDetailStaff(QStringLiteral("staff-2"));
    const StaffModel ava = runTask(std::move(staffCall)).data.value();
    auto update = platform->updateStaffInfo(ava, QStringLiteral("staff-2"));
    ASSERT_TRUE(runTask(std::move(update)).success.value_or(false));

    // The seeded booking in service today goes through checkout.
    const auto desk = getIt().get<AuthApiClient>();
    CheckoutDTO started;
    started.appointmentId = QStringLiteral("grp-37");
    auto start = desk->goTheAppointment(started);
    const QString checkoutId = runTask(std::move(start)).data.value().id.value_or(QString());
    ASSERT_FALSE(checkoutId.isEmpty());
    CheckoutDTO closing;
    closing.appointmentId = QStringLiteral("grp-37");
    closing.status = QStringLiteral("close");
    auto close = desk->updateTheAppointment(checkoutId, closing);
    ASSERT_TRUE(runTask(std::move(close)).success.value_or(false));

    const auto tenant = getIt().get<ReviewApiClient>();
    auto rename =
        tenant->updateInfoShop(QStringLiteral("shop-demo-1"),
                               QJsonObject{{QStringLiteral("name"), QStringLiteral("Lotus Spa")}});
    ASSERT_TRUE(runTask(std::move(rename)).success.value_or(false));

    ActivityCubit trail(false, nullptr);
    auto fetch = trail.fetch(true);
    runTask(std::move(fetch));
    const QList<ActivityDto> records = trail.state().activities();
    ASSERT_GE(records.size(), 5);

    // Newest first over the whole trail.
    for (qsizetype i = 1; i < records.size(); ++i) {
        ASSERT_TRUE(records.at(i - 1).timestamp && records.at(i).timestamp);
        EXPECT_GE(*records.at(i - 1).timestamp, *records.at(i).timestamp) << i;
    }
    // The new events, found by what they are about (seeded events may lie later today).
    const auto indexOf = [&](const std::function<bool(const ActivityDto&)>& what) {
        for (qsizetype i = 0; i < records.size(); ++i) {
            if (what(records.at(i))) {
                return i;
            }
        }
        return qsizetype(-1);
    };
    const auto statusLine = [](const ActivityDto& r) {
        const QList<ActivityDiff> diffs = r.computedDiffs();
        if (diffs.isEmpty() || !diffs.first().fields || diffs.first().fields->isEmpty()) {
            return QString();
        }
        const ActivityDiffField& f = diffs.first().fields->first();
        return f.before + QStringLiteral(" -> ") + f.after;
    };
    const qsizetype shop =
        indexOf([](const ActivityDto& r) { return r.resourceId == QStringLiteral("shop-demo-1"); });
    const qsizetype closed = indexOf([&](const ActivityDto& r) {
        return r.resourceId == QStringLiteral("grp-37") &&
               statusLine(r) == QStringLiteral("Check out -> Completed");
    });
    const qsizetype checkedOut = indexOf([&](const ActivityDto& r) {
        return r.resourceId == QStringLiteral("grp-37") &&
               statusLine(r) == QStringLiteral("In service -> Check out");
    });
    const qsizetype staffEdit = indexOf([](const ActivityDto& r) {
        return r.action == ActivityType::editStaff && r.resourceId == QStringLiteral("staff-2");
    });
    ASSERT_GE(shop, 0);
    ASSERT_GE(closed, 0);
    ASSERT_GE(checkedOut, 0);
    ASSERT_GE(staffEdit, 0);
    EXPECT_LT(shop, closed);
    EXPECT_LT(closed, checkedOut);
    EXPECT_LT(checkedOut, staffEdit);

    // The shop's details have no action of ours: the record reads as its source alone.
    EXPECT_FALSE(records.at(shop).action.has_value());
    EXPECT_EQ(records.at(shop).describeActivity(), QStringLiteral("from Shop App"));
    EXPECT_EQ(records.at(checkedOut).action, ActivityType::updateStatus);
    EXPECT_TRUE(records.at(checkedOut)
                    .describeActivity()
                    .startsWith(QStringLiteral("from Shop App updated appointment")));
    EXPECT_EQ(records.at(staffEdit).describeActivity(),
              QStringLiteral("from Shop App edited staff (Details) staff Ava"));
    // The seeded events carry their source too.
    const qsizetype seeded =
        indexOf([](const ActivityDto& r) { return r.action == ActivityType::create; });
    ASSERT_GE(seeded, 0);
    EXPECT_TRUE(records.at(seeded).describeActivity().startsWith(QStringLiteral("from Shop App ")));
}

}  // namespace
