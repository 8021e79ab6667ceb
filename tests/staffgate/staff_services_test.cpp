/*
 * Checks how a member's services are grouped, marked and saved. The tablet cubit sends the whole
 * list of marked ids after a mark and puts the old marks back when the save is refused or fails;
 * the phone cubit gathers marks locally and sends them on Save. The expected counts rest on the
 * seeded shop: twelve services, of which staff-3 has ten, with svc-11 and svc-12 unassigned.
 * sentIds and putCount read what was sent, while stored asks the server what it now holds.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QStyleHints>

#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "core/events/event_bus.h"
#include "core/events/staff_events.h"
#include "core/network/dio_client.h"
#include "core/storage/preference_keys.h"
#include "routes/route_page.h"
#include "screens/settings/staff_member/cubits/staff_member/staff_member_screen_model.h"
#include "screens/settings/staff_member/cubits/staff_service/staff_service_cubit.h"
#include "screens/settings/staff_member/cubits/staff_service/staff_service_for_mobile_cubit.h"
#include "staffgate/staff_gate_fixture.h"
#include "support/coro_wait.h"
#include "support/model_tester.h"
#include "support/qml_finder.h"
#include "support/wait_until.h"

namespace {

const QString kProviders = QStringLiteral("/scheduling/v3/scheduling/providers");

// The catalog stays optional because no category and a category whose id is "default" are
// different inputs for the grouping.
ServiceModel service(const char* id, std::optional<QString> catalog, const char* catalogName,
                     const char* name) {
    ServiceModel s;
    s.id = QString::fromUtf8(id);
    s.catalogId = std::move(catalog);
    s.catalogName = QString::fromUtf8(catalogName);
    s.name = QString::fromUtf8(name);
    return s;
}

TEST(StaffServiceModels, GroupsAndRowTexts) {
    const QList<StaffServiceModel> services = {
        {service("a", QStringLiteral("c1"), "Hands", "A"), true},
        {service("b", std::nullopt, "", "B"), false},
        {service("c", QStringLiteral("c1"), "Hands and feet", "C"), false},
        {service("d", QStringLiteral("default"), "Named default", "D"), false},
    };
    // Four services make three groups, in order of first appearance. "a" and "c" share c1 although
    // "b" stands between them. "b" has no category and gets the id "default", yet it is not merged
    // with "d", whose real category id is also "default".
    const QList<StaffServiceGroupModel> groups = groupStaffServices(services);
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups.at(0).catalogId, QStringLiteral("c1"));
    EXPECT_EQ(groups.at(0).catalogName, QStringLiteral("Hands and feet"));  // the last one's
    EXPECT_EQ(groups.at(0).services.size(), 2);
    EXPECT_EQ(groups.at(1).catalogId, QStringLiteral("default"));  // no category
    EXPECT_EQ(groups.at(1).services.constFirst().id(), QStringLiteral("b"));
    EXPECT_EQ(groups.at(2).services.constFirst().id(), QStringLiteral("d"));

    struct Row {
        std::optional<double> minutes;
        std::optional<double> cost;
        const char* text;
    };
    // 90 minutes split into 1 h and 30 mins, while 45 has no hour part. Costs get two decimals, so
    // 10.5 reads $10.50. A missing value drops its part together with the space between them.
    for (const Row& r : {Row{90, 25, "1 h 30 mins $25.00"}, Row{45, 10.5, "45 mins $10.50"},
                         Row{std::nullopt, 12, "$12.00"}, Row{30, std::nullopt, "30 mins"},
                         Row{std::nullopt, std::nullopt, ""}}) {
        ServiceModel s;
        ProductMetadata m;
        m.time = r.minutes;
        m.cost = r.cost;
        s.metadata = m;
        EXPECT_EQ(staffServiceDetailText(s), QString::fromUtf8(r.text));
    }
    // Here the metadata itself is absent, unlike the last row above, where it exists with both
    // values unset.
    EXPECT_EQ(staffServiceDetailText(ServiceModel{}), QString());
}

class StaffServices : public StaffGateFixture {
protected:
    void SetUp() override {
        StaffGateFixture::SetUp();
        session(QStringLiteral("Admin"), std::nullopt, false, false);
    }
    // Fetches the member afresh on each call, so it shows what the server kept and not what a
    // cubit believes. The member must exist, as the data is dereferenced directly.
    StaffModel stored(const QString& id) {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        return *runTask(client->getDetailStaff(id)).data;
    }
    // Returns the ids in one logged products PUT: the newest by default, or the one at the given
    // position counted from 0. At least one such request must be in the log, so callers first wait
    // for a save.
    QStringList sentIds(const QString& staffId, qsizetype at = -1) const {
        const QList<LocalRequest> puts =
            requestsTo("PUT", kProviders + QStringLiteral("/") + staffId + "/products");
        const LocalRequest& r = at < 0 ? puts.constLast() : puts.at(at);
        QStringList ids;
        for (const QJsonValue& v :
             bodyJson(r).toObject().value(QStringLiteral("productIds")).toArray()) {
            ids.append(v.toString());
        }
        return ids;
    }
    // Counts requests that arrived, including those answered with an error.
    qsizetype putCount(const QString& staffId) const {
        return requestsTo("PUT", kProviders + QStringLiteral("/") + staffId + "/products").size();
    }
    // Looks through all groups for the id. An id that is in no group gives false, the same as an
    // unmarked one.
    static bool marked(const StaffServiceCubit& c, const QString& id) {
        for (const StaffServiceGroupModel& g : c.state().groupServices) {
            for (const StaffServiceModel& s : g.services) {
                if (s.id() == id) {
                    return s.isActive;
                }
            }
        }
        return false;
    }
};

// Two marks in a row while the first answer is slow: the answers come in order, the second
// request carries both, and the posted member lists both.
TEST_F(StaffServices, TabletMarksInARowUnderASlowAnswer) {
    StaffServiceCubit cubit(stored(QStringLiteral("staff-3")));
    ASSERT_TRUE(waitUntil([&] { return !cubit.isLoading(); }));
    EXPECT_FALSE(cubit.isAllActive());
    std::optional<StaffModel> told;
    auto sub = EventBusManager::eventBus().on<UpdateStaffMemberEvent>(
        nullptr, [&](const UpdateStaffMemberEvent& e) { told = e.staff; });
    // This entry slows one answer instead of failing it, which keeps the first save open while the
    // second mark is made.
    m_server->failures().add({"PUT", kProviders + QStringLiteral("/staff-3/products"), 1, 0, 300});
    cubit.onChangeServiceState(true, QStringLiteral("svc-11"));
    // The first request has to be under way before the next mark; otherwise the checks on what
    // each request carries would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return cubit.isSaving(); }));
    cubit.onChangeServiceState(true, QStringLiteral("svc-12"));
    ASSERT_TRUE(
        waitUntil([&] { return putCount(QStringLiteral("staff-3")) == 2 && !cubit.isSaving(); }));
    EXPECT_TRUE(sentIds(QStringLiteral("staff-3"), 0).contains(QStringLiteral("svc-11")));
    EXPECT_FALSE(sentIds(QStringLiteral("staff-3"), 0).contains(QStringLiteral("svc-12")));
    const QStringList second = sentIds(QStringLiteral("staff-3"));
    EXPECT_TRUE(second.contains(QStringLiteral("svc-11")) &&
                second.contains(QStringLiteral("svc-12")));
    // Waits for the size and not just for an event, so an event with fewer services can pass by
    // first. The ten seeded services plus svc-11 and svc-12 make 12.
    ASSERT_TRUE(waitUntil([&] { return told && told->products->size() == 12; }));
    EXPECT_FALSE(cubit.isAllActive());  // a single change leaves "All services" as it is
    EXPECT_EQ(stored(QStringLiteral("staff-3")).products->size(), 12);

    // All on, then one off: every id but that one.
    cubit.onChangeAllServiceState(false);
    // Switched back on without a wait, so the last call has to win however the two saves fall.
    cubit.onChangeAllServiceState(true);
    ASSERT_TRUE(waitUntil([&] { return cubit.isAllActive() && !cubit.isSaving(); }));
    cubit.onChangeServiceState(false, QStringLiteral("svc-4"));
    // Twelve minus svc-4 leaves 11. The size is part of the wait because not saving could also be
    // true before this change's request has gone out.
    ASSERT_TRUE(waitUntil([&] { return !cubit.isSaving() && sentIds("staff-3").size() == 11; }));
    EXPECT_FALSE(sentIds(QStringLiteral("staff-3")).contains(QStringLiteral("svc-4")));
    // The flag ignores single changes in this direction too: it stays on although svc-4 is now
    // off.
    EXPECT_TRUE(cubit.isAllActive());
}

// A read-only session and a failing save both put back the last accepted marks.
TEST_F(StaffServices, TabletRefusalAndFailureRestoreTheMarks) {
    load(kPhoneSize);
    StaffServiceCubit cubit(stored(QStringLiteral("staff-3")));
    ASSERT_TRUE(waitUntil([&] { return !cubit.isLoading(); }));
    prefs()->setBool(PrefKeys::isReadOnly, true);
    cubit.onChangeServiceState(true, QStringLiteral("svc-11"));
    // svc-11 was unmarked at the start, so unmarked is the restored state. The count of 0 below
    // shows that the refusal came before any request was sent.
    ASSERT_TRUE(waitUntil([&] { return !marked(cubit, QStringLiteral("svc-11")); }));
    EXPECT_EQ(putCount(QStringLiteral("staff-3")), 0);
    prefs()->setBool(PrefKeys::isReadOnly, false);

    m_server->failures().add({"PUT", kProviders + QStringLiteral("/staff-3/products"), 1, 500});
    cubit.onChangeServiceState(false, QStringLiteral("svc-1"));
    // The mark changes at once, before the server has answered; only the failed answer brings it
    // back.
    EXPECT_FALSE(marked(cubit, QStringLiteral("svc-1")));
    ASSERT_TRUE(
        waitUntil([&] { return putCount(QStringLiteral("staff-3")) == 1 && !cubit.isSaving(); }));
    EXPECT_TRUE(marked(cubit, QStringLiteral("svc-1")));
    // The shown rows and the list of selected ids are checked separately, since the next save must
    // not send a list without svc-1.
    EXPECT_TRUE(cubit.selectedIds().contains(QStringLiteral("svc-1")));
    EXPECT_EQ(m_host->failed.constLast(), StaffServiceCubit::kFailedText);
}

// Search, select-all over the shown rows, the count and the order-sensitive change check.
TEST_F(StaffServices, PhoneSearchSelectAllAndChangeCheck) {
    StaffServiceForMobileCubit cubit(stored(QStringLiteral("staff-3")));
    // Declared after the cubit, so it is destroyed before the cubit whose rows model it was given.
    const ModelTester checked(cubit.rowsModel());
    ASSERT_TRUE(waitUntil([&] { return !cubit.isLoading(); }));
    EXPECT_EQ(cubit.total(), 12);
    EXPECT_EQ(cubit.assignedCount(), 10);
    EXPECT_FALSE(cubit.canSave());
    cubit.onSearch(QStringLiteral("REPAIR"));
    ASSERT_EQ(cubit.rowsModel()->rowCount(), 1);
    EXPECT_FALSE(cubit.isAssignedAll());
    // Select-all touches only the rows that match the search. The single match is svc-11, so the
    // count goes from 10 to 11 and not to 12, and "all assigned" is true for the shown row while
    // svc-12 is still off.
    cubit.onChangeAllServiceStateForMobile(true);
    EXPECT_EQ(cubit.assignedCount(), 11);
    EXPECT_TRUE(cubit.isAssignedAll());
    EXPECT_TRUE(cubit.canSave());
    cubit.onChangeServiceState(false, QStringLiteral("svc-11"));
    EXPECT_FALSE(cubit.canSave());  // marked and unmarked again
    cubit.onSearch(QStringLiteral("zzz"));
    EXPECT_TRUE(cubit.noMatch());
    // With no rows shown the answer is false, so an empty result does not count as everything
    // assigned.
    EXPECT_FALSE(cubit.isAssignedAll());
    cubit.onSearch(QString());
    EXPECT_EQ(cubit.rowsModel()->rowCount(), 12);
    EXPECT_EQ(cubit.rowsModel()->rows().constFirst().detail, QStringLiteral("30 mins $25.00"));

    // Unmarking and marking again keeps the list order: no change.
    cubit.onChangeServiceState(false, QStringLiteral("svc-1"));
    cubit.onChangeServiceState(true, QStringLiteral("svc-1"));
    // The comparison with the starting list depends on order, so svc-1 must have returned to its
    // old place and not to the end.
    EXPECT_FALSE(cubit.canSave());
}

// The phone page: tap a row, Save sends the selection and closes; a failed save stays.
TEST_F(StaffServices, PhonePageSavesTheSelection) {
    load(kPhoneSize);
    // Lies under the services page, so that closing the latter lands on a route the test can
    // recognise.
    m_navigator->pushNamed(QStringLiteral("/staffPermissions"), QStringLiteral("staff-3"));
    m_navigator->pushNamed(QStringLiteral("/staffService"),
                           QVariant::fromValue(stored(QStringLiteral("staff-3"))));
    ASSERT_TRUE(
        waitUntil([&] { return item(QStringLiteral("staffServiceRow_svc-2")) != nullptr; }));
    spinFor(50);
    snapshot(QStringLiteral("staff-services-phone"));
    ASSERT_TRUE(click(QStringLiteral("staffServiceRow_svc-2")));
    // Applies to one request: the first Save fails, and the second goes through.
    m_server->failures().add({"PUT", kProviders + QStringLiteral("/staff-3/products"), 1, 500});
    ASSERT_TRUE(click(QStringLiteral("staffServicesSave")));
    ASSERT_TRUE(waitUntil([&] { return !m_host->failed.isEmpty(); }));
    EXPECT_EQ(m_navigator->currentRouteName(), QStringLiteral("/staffService"));
    // A second press on the same button within this interval would arrive as a double click, so
    // the test waits it out.
    spinFor(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    ASSERT_TRUE(click(QStringLiteral("staffServicesSave")));
    ASSERT_TRUE(waitUntil([&] { return m_navigator->currentRouteName() == "/staffPermissions"; }));
    EXPECT_FALSE(sentIds(QStringLiteral("staff-3")).contains(QStringLiteral("svc-2")));
    // Ten services minus svc-2 leave nine, which also shows that the selection survived the failed
    // save.
    EXPECT_EQ(sentIds(QStringLiteral("staff-3")).size(), 9);
}

// The tablet record's Services tab: a tick is saved at once.
TEST_F(StaffServices, TabletTickThroughTheRecord) {
    load(kTabletSize);
    m_navigator->pushNamed(QStringLiteral("/staffMember"));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("staffRow_staff-3")) != nullptr; }));
    spinFor(50);
    ASSERT_TRUE(click(QStringLiteral("staffRow_staff-3")));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("staffTab1")) != nullptr; }));
    spinFor(50);
    ASSERT_TRUE(click(QStringLiteral("staffTab1")));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("staffService_svc-11")) != nullptr; }));
    spinFor(50);
    snapshot(QStringLiteral("staff-services-tablet"));
    // Searched from the row of svc-11 down, because the check box name does not say which service
    // it belongs to.
    clickItem(
        findItem(item(QStringLiteral("staffService_svc-11")), QStringLiteral("groupCheckBox")));
    ASSERT_TRUE(waitUntil([&] { return putCount(QStringLiteral("staff-3")) == 1; }));
    EXPECT_TRUE(sentIds(QStringLiteral("staff-3")).contains(QStringLiteral("svc-11")));
    auto* screen = qobject_cast<StaffMemberScreenModel*>(m_navigator->currentPage()->holder());
    // Waits for both the stored change, ten plus one, and the end of the list's loading, so that
    // no list load is still running when the test ends.
    ASSERT_TRUE(waitUntil([&] {
        return stored(QStringLiteral("staff-3")).products->size() == 11 && screen &&
               !screen->list()->state().isLoading;
    }));
}

// A shop without services: the phone page offers Create.
TEST_F(StaffServices, PhoneEmptyShopOffersCreate) {
    load(kPhoneSize);
    // The failed product request leaves the page with no services to list, which brings up the
    // empty state.
    m_server->failures().add({"GET", QStringLiteral("/scheduling/v3/scheduling/products"), 1, 500});
    m_navigator->pushNamed(QStringLiteral("/staffService"),
                           QVariant::fromValue(stored(QStringLiteral("staff-3"))));
    // The item may exist while hidden, so its visibility is part of the wait.
    ASSERT_TRUE(waitUntil([&] {
        return item(QStringLiteral("staffServicesEmpty")) != nullptr &&
               item(QStringLiteral("staffServicesEmpty"))->isVisible();
    }));
    spinFor(50);
    snapshot(QStringLiteral("staff-services-phone-empty"));
}

}  // namespace
