/*
 * Checks the staff list and the staff record against a local server that keeps real state, from
 * pure index arithmetic up to the JSON bodies sent. The cubits load asynchronously, so tests wait
 * on a condition before reading rows, and they judge results by three things: the rows held, the
 * requests recorded and the messages the dialog host collected. Failures and delays are queued on
 * the server before the call they should affect. Several tests rely on the seeded members staff-1
 * to staff-4 coming back in that order.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include "constants/data_constants.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/api/review/review_api_client.h"
#include "core/di/get_it.h"
#include "core/events/staff_events.h"
#include "core/network/dio_client.h"
#include "core/storage/preference_keys.h"
#include "routes/route_page.h"
#include "screens/settings/staff_member/cubits/staff_member/staff_member_cubit.h"
#include "screens/settings/staff_member/cubits/staff_member/staff_member_screen_model.h"
#include "screens/settings/staff_member/cubits/staff_member_detail/staff_member_detail_cubit.h"
#include "staffgate/staff_gate_fixture.h"
#include "support/coro_wait.h"
#include "support/model_tester.h"
#include "support/wait_until.h"
#include "utils/haptics.h"

namespace {

const QString kProviders = QStringLiteral("/scheduling/v3/scheduling/providers");

// A member without an id yields an empty string, so the result keeps the length and order of the
// input.
QStringList ids(const QList<StaffModel>& staffs) {
    QStringList out;
    for (const StaffModel& s : staffs) {
        out.append(s.id.value_or(QString()));
    }
    return out;
}

class StaffList : public StaffGateFixture {
protected:
    void SetUp() override {
        StaffGateFixture::SetUp();
        const QString base = m_server->baseUrl();
        getIt().registerFactory<ReviewApiClient>(
            [base] { return std::make_unique<ReviewApiClient>(DioClient::setup(), base); });
    }
    // Marks a seeded member archived in the stand-in.
    void archiveInStore(const QString& id) {
        // The collection is held by reference, but toObject() returns a copy, so the changed
        // member has to be written back with replace() for the server to see it.
        QJsonArray& staff = m_server->store().collection(QStringLiteral("staff"));
        for (qsizetype i = 0; i < staff.size(); ++i) {
            QJsonObject m = staff.at(i).toObject();
            if (m.value(QStringLiteral("id")).toString() == id) {
                m.insert(QStringLiteral("status"), QStringLiteral("ARCHIVE"));
                staff.replace(i, m);
            }
        }
    }
    QList<LocalRequest> puts(const QString& path) const { return requestsTo("PUT", path); }
};

TEST(StaffListLogic, DropTargetsAndOrderMap) {
    struct Row {
        int oldIndex, newIndex, target;
    };
    // The new index is a gap counted while the dragged row is still in place. Moving down
    // therefore loses one once the row is taken out: 0 to gap 3 lands on 2. Moving up does not
    // shift: 3 to gap 0 lands on 0. Gaps 1 and 2 around row 1 show the no-move case, where 1 to 2
    // stays at 1.
    for (const Row& r : {Row{0, 3, 2}, Row{3, 0, 0}, Row{2, 0, 0}, Row{1, 2, 1}, Row{0, 1, 0}}) {
        EXPECT_EQ(StaffMemberCubit::dropTarget(r.oldIndex, r.newIndex), r.target)
            << r.oldIndex << "->" << r.newIndex;
    }
    // The gap a dragged row's centre falls in, clamped to the list.
    EXPECT_EQ(StaffMemberCubit::gapIndex(3 * 60.0, 60, 4), 3);
    EXPECT_EQ(StaffMemberCubit::gapIndex(10, 60, 4), 0);
    EXPECT_EQ(StaffMemberCubit::gapIndex(-80, 60, 4), 0);
    // 900 / 60 would be 15, but four rows have only gaps 0 to 4. The upper limit is the row count,
    // not the last row's index, so that a row can be dropped after the last one.
    EXPECT_EQ(StaffMemberCubit::gapIndex(900, 60, 4), 4);

    StaffModel a, b;
    a.id = QStringLiteral("a");
    b.id = QStringLiteral("b");
    EXPECT_EQ(ids(StaffMemberCubit::filterNewItemFirst({a, b}, QStringLiteral("b"))),
              (QStringList{"b", "a"}));
    // An id that is not in the list leaves the order as it was.
    EXPECT_EQ(ids(StaffMemberCubit::filterNewItemFirst({a, b}, QStringLiteral("x"))),
              (QStringList{"a", "b"}));

    // The status match is case-sensitive: only "ARCHIVE" archives a member, so the lower-case one
    // stays among the active.
    StaffMemberState state;
    StaffModel lower = a;
    lower.status = QStringLiteral("archive");
    StaffModel archived = b;
    archived.status = QStringLiteral("ARCHIVE");
    state.staffs = {lower, archived};
    EXPECT_EQ(ids(state.staffsAllType().active), QStringList{"a"});
    EXPECT_EQ(ids(state.staffsAllType().archived), QStringList{"b"});
}

TEST_F(StaffList, ReorderSendsActiveThenArchivedAndTellsTheAnswer) {
    archiveInStore(QStringLiteral("staff-2"));
    StaffMemberCubit cubit;
    // Both testers are attached before the wait, so they observe the models while the rows arrive
    // and during the later move.
    const ModelTester checkedActive(cubit.active());
    const ModelTester checkedArchived(cubit.archived());
    // The count covers both lists, here three active members and one archived.
    ASSERT_TRUE(waitUntil([&] { return cubit.count() == 4 && !cubit.isLoading(); }));
    EXPECT_EQ(ids(cubit.active()->rows()), (QStringList{"staff-1", "staff-3", "staff-4"}));
    EXPECT_EQ(ids(cubit.archived()->rows()), QStringList{"staff-2"});

    // The pulse counter is shared by the process, so the test compares the difference and not the
    // absolute value.
    const int pulses = Haptics::heavyImpactCount();
    cubit.dragStarted(2);
    cubit.onDrop(2, 0);  // the third active member to the top
    EXPECT_EQ(Haptics::heavyImpactCount(), pulses + 2);
    // Checked without waiting: the row moves as soon as it is dropped, before the server has
    // answered.
    EXPECT_EQ(ids(cubit.active()->rows()), (QStringList{"staff-4", "staff-1", "staff-3"}));
    ASSERT_TRUE(waitUntil([&] { return !m_host->succeeded.isEmpty(); }));
    EXPECT_EQ(m_host->succeeded, QStringList{StaffMemberCubit::kMovedText});
    const QJsonObject order = bodyJson(puts(kProviders + QStringLiteral("/order")).constFirst())
                                  .toObject()
                                  .value(QStringLiteral("order"))
                                  .toObject();
    // Numbering runs on across the lists: the active members take 0 to 2 in their new order and
    // the archived one follows with 3.
    EXPECT_EQ(order, (QJsonObject{{"staff-4", 0}, {"staff-1", 1}, {"staff-3", 2}, {"staff-2", 3}}));

    // A refused order: the red bar and a reload from the service.
    m_server->failures().add({"PUT", kProviders + QStringLiteral("/order"), 1, 500});
    // Clearing the record makes sure that the GET found at the end is the reload after the
    // refusal, not the first load.
    m_server->clearRequests();
    cubit.dragStarted(0);  // row 0 gives no start pulse
    cubit.onDrop(0, 2);
    ASSERT_TRUE(waitUntil([&] { return !m_host->failed.isEmpty(); }));
    EXPECT_EQ(m_host->failed, QStringList{StaffMemberCubit::kMoveFailedText});
    EXPECT_TRUE(waitUntil([&] { return !requestsTo("GET", kProviders).isEmpty(); }));
}

TEST_F(StaffList, EventsReloadAndALateOlderAnswerIsDropped) {
    // The first load answers late; an add event's reload overtakes it.
    m_server->failures().add({"GET", kProviders, 1, 0, 400});
    StaffMemberCubit cubit;
    const ModelTester checkedActive(cubit.active());
    const ModelTester checkedArchived(cubit.archived());
    // Construction alone starts the load, so the delayed request is already under way when the
    // event fires.
    EXPECT_TRUE(cubit.isLoading());
    StaffModel added;
    added.id = QStringLiteral("staff-4");
    EventBusManager::eventBus().fire(AddStaffMemberEvent{added});
    ASSERT_TRUE(waitUntil([&] { return cubit.count() == 4; }));
    // The service lists staff-1 first, so staff-4 on top shows that the add event moved its member
    // to the front. Had the late answer been applied, staff-1 would be back on top after the wait
    // below.
    EXPECT_EQ(ids(cubit.active()->rows()).constFirst(), QStringLiteral("staff-4"));
    spinFor(600);  // the late first answer has arrived by now
    EXPECT_EQ(ids(cubit.active()->rows()).constFirst(), QStringLiteral("staff-4"));

    // An update keeps the service's order.
    EventBusManager::eventBus().fire(UpdateStaffMemberEvent{added});
    // The wait starts with staff-4 on top, so it can only end once the update's reload has
    // replaced the rows.
    ASSERT_TRUE(waitUntil([&] { return ids(cubit.active()->rows()).constFirst() == "staff-1"; }));
}

TEST_F(StaffList, ArchiveAndReActivateBodies) {
    load(kTabletSize);
    session(QStringLiteral("Admin"), std::nullopt, false, false);
    StaffModel mia;
    mia.id = QStringLiteral("staff-1");
    StaffMemberDetailCubit record(StaffMemberDetailArgument{mia, false, false});
    // The argument carries only an id, so the full name proves that the record has been fetched
    // from the service.
    ASSERT_TRUE(waitUntil([&] {
        return record.hasStaff() && !record.isLoading() &&
               record.fullName() == QStringLiteral("Mia Nguyen");
    }));
    EXPECT_TRUE(runTask(record.archiveStaff(*record.state().staff)));
    // The same path receives several PUTs in this test, so the newest one is read each time.
    QJsonObject body =
        bodyJson(puts(kProviders + QStringLiteral("/staff-1")).constLast()).toObject();
    EXPECT_EQ(body.value(QStringLiteral("status")).toString(), QStringLiteral("ARCHIVE"));
    EXPECT_EQ(m_host->succeeded.constLast(), StaffMemberDetailCubit::kArchivedText);

    StaffModel archived = *record.state().staff;
    // The copy is marked by hand, so re-activation starts from an archived member whatever state
    // the cubit holds.
    archived.status = QStringLiteral("ARCHIVE");
    EXPECT_TRUE(runTask(record.reActivateStaff(archived)));
    body = bodyJson(puts(kProviders + QStringLiteral("/staff-1")).constLast()).toObject();
    // The key must be present with an explicit null. A missing key would read as undefined, which
    // isNull() does not accept.
    EXPECT_TRUE(body.contains(QStringLiteral("status")));
    EXPECT_TRUE(body.value(QStringLiteral("status")).isNull());
    EXPECT_EQ(m_host->succeeded.constLast(), StaffMemberDetailCubit::kReActivatedText);
    // The stand-in cleared the mark: the member is active again.
    StaffMemberCubit list;
    ASSERT_TRUE(waitUntil([&] { return list.count() == 4; }));
    EXPECT_EQ(list.archived()->count(), 0);

    m_server->failures().add({"PUT", kProviders + QStringLiteral("/staff-1"), 1, 500});
    // A refused PUT makes the task return false, and the text arrives in the host's plain messages
    // instead of the succeeded ones.
    EXPECT_FALSE(runTask(record.archiveStaff(*record.state().staff)));
    EXPECT_EQ(m_host->plain.constLast(), StaffMemberDetailCubit::kArchiveFailedText);
    EXPECT_TRUE(hasLog(QStringLiteral("archive staff failed")));
}

// The sections depend on the global role at the moment of the call, so no record has to be loaded;
// an Admin gets one more than Staff.
TEST_F(StaffList, RecordSectionsFollowTheRole) {
    DataConstants::role = QStringLiteral("Staff");
    EXPECT_EQ(StaffMemberDetailCubit::tabs().size(), 4);
    DataConstants::role = QStringLiteral("Admin");
    EXPECT_EQ(StaffMemberDetailCubit::tabs().size(), 5);
}

}  // namespace
