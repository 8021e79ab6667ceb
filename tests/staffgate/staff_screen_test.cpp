/*
 * Drives the staff list and the member record by clicks, at phone and tablet size. On a phone a
 * tapped row pushes a separate record page with its own cubit; on a tablet the record lives inside
 * the list page and is reached through screen->record(). Each test sets the session before opening
 * the page, since the role decides what is shown, and then waits for rows or model state before
 * clicking. Results are read from the route, the screen model or the logged PUT body.
 */
#include <gtest/gtest.h>

#include <QJsonObject>

#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/api/review/review_api_client.h"
#include "core/di/get_it.h"
#include "core/network/dio_client.h"
#include "core/storage/preference_keys.h"
#include "routes/route_page.h"
#include "screens/settings/staff_member/cubits/staff_member/staff_member_screen_model.h"
#include "screens/settings/staff_member/cubits/staff_member_detail/staff_member_detail_cubit.h"
#include "staffgate/staff_gate_fixture.h"
#include "support/wait_until.h"

namespace {

const QString kProviders = QStringLiteral("/scheduling/v3/scheduling/providers");

class StaffScreen : public StaffGateFixture {
protected:
    void SetUp() override {
        StaffGateFixture::SetUp();
        const QString base = m_server->baseUrl();
        getIt().registerFactory<ReviewApiClient>(
            [base] { return std::make_unique<ReviewApiClient>(DioClient::setup(), base); });
    }
    // Opens the list and returns the model held by its page once the row of staff-1 exists, so it
    // suits sessions whose list contains that member. The argument goes to the route unchanged and
    // is empty unless a test preselects someone.
    StaffMemberScreenModel* open(const QSize& size, const QVariant& argument = {}) {
        load(size);
        m_navigator->pushNamed(QStringLiteral("/staffMember"), argument);
        auto* screen = qobject_cast<StaffMemberScreenModel*>(m_navigator->currentPage()->holder());
        EXPECT_NE(screen, nullptr);
        EXPECT_TRUE(waitUntil([&] { return item(QStringLiteral("staffRow_staff-1")) != nullptr; }));
        spinFor(50);
        return screen;
    }
};

TEST_F(StaffScreen, PhoneTapOpensTheRecordPageWithItsSections) {
    session(QStringLiteral("Admin"), std::nullopt, false, false);
    open(kPhoneSize);
    snapshot(QStringLiteral("staff-list-phone"));
    ASSERT_TRUE(click(QStringLiteral("staffRow_staff-3")));
    ASSERT_TRUE(waitUntil([&] { return m_navigator->currentRouteName() == "/staffMemberDetail"; }));
    // Read only after the route name has changed; earlier the top page would still be the list,
    // and the cast to the record's cubit would give null.
    auto* record = qobject_cast<StaffMemberDetailCubit*>(m_navigator->currentPage()->holder());
    ASSERT_TRUE(waitUntil([&] { return record->hasStaff() && !record->isLoading(); }));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("staffSection4")) != nullptr; }));
    spinFor(50);
    snapshot(QStringLiteral("staff-record-phone"));
    ASSERT_TRUE(click(QStringLiteral("staffSection4")));
    EXPECT_EQ(m_navigator->currentRouteName(), QStringLiteral("/staffPermissions"));
    // The permissions page receives the bare member id, not the whole model that the record page
    // works with.
    EXPECT_EQ(m_navigator->currentPage()->argument().toString(), QStringLiteral("staff-3"));
}

TEST_F(StaffScreen, TabletArchiveThroughTheMenuAndConfirmation) {
    session(QStringLiteral("Admin"), std::nullopt, false, false);
    StaffMemberScreenModel* screen = open(kTabletSize);
    snapshot(QStringLiteral("staff-list-tablet"));
    ASSERT_TRUE(click(QStringLiteral("staffRow_staff-2")));
    // The record may still be null just after the click, so the pointer is tested first in the
    // chain.
    ASSERT_TRUE(waitUntil([&] {
        return screen->record() && screen->record()->hasStaff() && !screen->record()->isLoading();
    }));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("staffArchiveMenu")) != nullptr; }));
    spinFor(50);
    snapshot(QStringLiteral("staff-record-tablet"));
    ASSERT_TRUE(click(QStringLiteral("staffArchiveMenu")));
    ASSERT_TRUE(click(QStringLiteral("staffArchiveEntry")));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("confirmOk")) != nullptr; }));
    spinFor(50);
    ASSERT_TRUE(click(QStringLiteral("confirmOk")));
    // The success message comes after the save, so once it is there the PUT list has an entry and
    // constLast may be called.
    ASSERT_TRUE(waitUntil([&] { return !m_host->succeeded.isEmpty(); }));
    EXPECT_EQ(bodyJson(requestsTo("PUT", kProviders + QStringLiteral("/staff-2")).constLast())
                  .toObject()
                  .value(QStringLiteral("status"))
                  .toString(),
              QStringLiteral("ARCHIVE"));
    // The selection clears and the list reloads with the member archived.
    ASSERT_TRUE(
        waitUntil([&] { return screen->mode() == 0 && screen->list()->archived()->count() == 1; }));
    // The model already counts one archived member here, but the section title is built by the
    // view, so it gets its own wait.
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("archivedSectionTitle")) != nullptr; }));
    spinFor(50);
    snapshot(QStringLiteral("staff-list-archived-tablet"));
}

// The route argument carries the user id "user-staff-3", and the screen turns it into the member
// id "staff-3" once the list is there. The pending id is then empty, so a later reload has nothing
// left to select.
TEST_F(StaffScreen, PendingIdSelectsOnceAndWorkingHoursOpensSectionTwo) {
    session(QStringLiteral("Admin"), std::nullopt, false, false);
    StaffMemberScreenModel* screen =
        open(kTabletSize, QVariantMap{{QStringLiteral("staffId"), QStringLiteral("user-staff-3")},
                                      {QStringLiteral("isWorkingHour"), true}});
    ASSERT_TRUE(waitUntil([&] { return screen->selectedId() == QStringLiteral("staff-3"); }));
    EXPECT_FALSE(screen->pendingId().has_value());
    ASSERT_TRUE(waitUntil([&] {
        // The page item appears only after the selection, so a null result counts as not ready and
        // the poll goes on.
        QQuickItem* page = item(QStringLiteral("staffInfoPageTablet"));
        return page && page->property("section").toInt() == 2;
    }));
}

TEST_F(StaffScreen, AStaffLoginSeesOnlyItsOwnRecord) {
    session(QStringLiteral("Staff"), QStringLiteral("user-staff-1"), false, false);
    prefs()->setString(PrefKeys::shopId, QStringLiteral("shop-demo-1"));
    load(kTabletSize);
    m_navigator->pushNamed(QStringLiteral("/staffMember"));
    auto* screen = qobject_cast<StaffMemberScreenModel*>(m_navigator->currentPage()->holder());
    // No row is clicked in this test: for a staff login the record opens by itself.
    ASSERT_TRUE(waitUntil([&] { return screen->record() != nullptr && screen->mode() == 2; }));
    EXPECT_EQ(screen->list()->count(), 1);
    EXPECT_FALSE(item(QStringLiteral("staffAddButton"))->isVisible());
    // The record object exists before its member has loaded, so the member is awaited separately
    // before the tabs and the archive right are read.
    ASSERT_TRUE(waitUntil([&] { return screen->record()->hasStaff(); }));
    EXPECT_EQ(screen->record()->tabs().size(), 4);
    EXPECT_FALSE(screen->record()->canArchive());
}

}  // namespace
