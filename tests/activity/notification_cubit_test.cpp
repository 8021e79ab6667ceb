#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include "constants/data_constants.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "screens/notification/notification_cubit.h"
#include "screens/notification/notification_rows.h"
#include "support/backend_fixture.h"
#include "support/coro_wait.h"
#include "support/model_tester.h"
#include "support/wait_until.h"

namespace {

// Used as a prefix: "/success" is added for the list request, and a message id for marking one
// message read.
const QString kMessages = QStringLiteral("/api/v3/notification/messages");

// Every generated message is unread, so unreadCount equals the list length: answerWith(2) gives m0
// and m1 with a count of 2. The data stays filled in even when success is false, which lets a test
// show that the flag alone decides whether the list is taken.
QByteArray answerWith(int messages, bool success = true) {
    QJsonArray list;
    for (int i = 0; i < messages; ++i) {
        list.append(QJsonObject{{"messageId", QStringLiteral("m%1").arg(i)}, {"isRead", false}});
    }
    return QJsonDocument(
               QJsonObject{{"success", success},
                           {"data", QJsonObject{{"messages", list}, {"unreadCount", messages}}}})
        .toJson();
}

// The cubit is constructed with the fixture, before SetUp() stores the shop and staff ids, so
// these tests rely on it reading the identity when it fetches and not when it is built. The row
// model is declared after the cubit and so is destroyed before it.
class Notifications : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        DataConstants::clear();
        prefs()->setString(PrefKeys::shopId, QStringLiteral("shop-demo-1"));
        prefs()->setString(PrefKeys::staffId, QStringLiteral("staff-1"));
        // The tester is attached before the cubit is set, so it is already in place for that
        // change and for the later ones.
        m_checked = std::make_unique<ModelTester>(&rows);
        rows.setCubit(&cubit);
    }
    void TearDown() override {
        // Let go of the tester while the rows it checks still exist and before the base fixture
        // takes the back end down.
        m_checked.reset();
        DataConstants::clear();
        BackendFixture::TearDown();
    }
    void answerOnce(const QString& path, const QByteArray& body, int status = 200) {
        m_server->failures().add({.pathPrefix = path, .status = status, .body = body});
    }
    NotificationCubit cubit;
    // The list view's rows over the holder.
    NotificationRows rows;
    std::unique_ptr<ModelTester> m_checked;
};

TEST_F(Notifications, IdentityFollowsTheRoleAndReadAllSendsIt) {
    struct Case {
        const char* role;
        const char* id;
        const char* type;
        int count;
    };
    // Admin asks as the shop and Staff as the provider, with ids from different preferences. The
    // differing counts, 4 and 1, show that the identity really selects the list.
    for (const Case& c :
         {Case{"Admin", "shop-demo-1", "shop", 4}, Case{"Staff", "staff-1", "provider", 1}}) {
        DataConstants::role = QString::fromLatin1(c.role);
        runTask(cubit.fetch(true));
        EXPECT_EQ(lastRequest().query.queryItemValue("identityId"), QString::fromLatin1(c.id))
            << c.role;
        EXPECT_EQ(lastRequest().query.queryItemValue("identityType"), QString::fromLatin1(c.type));
        EXPECT_EQ(cubit.state().notifications.size(), c.count) << c.role;
        // Runs after the fetch in the same role, so the request body must carry the same identity
        // the query did, and the unread count must drop to zero.
        runTask(cubit.allMarkedAsRead());
        EXPECT_EQ(bodyJson(lastRequest()).toObject().value("identityId").toString(),
                  QString::fromLatin1(c.id));
        EXPECT_EQ(cubit.unreadCount(), 0);
    }
}

TEST_F(Notifications, TwentyFiveMessagesFinishAndFailuresKeepTheList) {
    struct Case {
        int messages;
        bool finished;
    };
    // The page boundary: 25 messages still count as the whole list, 26 mean there is more to load,
    // and an empty answer is finished too. Each pass is a refresh, so the size equals the new
    // answer and does not add up over the passes.
    for (const Case& c : {Case{25, true}, Case{26, false}, Case{0, true}}) {
        answerOnce(kMessages + "/success", answerWith(c.messages));
        runTask(cubit.fetch(true));
        EXPECT_EQ(cubit.state().isFinished, c.finished) << c.messages;
        EXPECT_EQ(cubit.state().notifications.size(), c.messages);
    }
    runTask(cubit.fetch(true));
    ASSERT_EQ(cubit.unreadCount(), 3);
    // success false: the list and the badge stay, on a refresh too.
    answerOnce(kMessages + "/success", answerWith(0, false));
    runTask(cubit.fetch(true));
    EXPECT_EQ(cubit.unreadCount(), 3);
    EXPECT_EQ(cubit.state().notifications.size(), 4);
    // A thrown refresh: the same, and the list is held while it is on its way.
    answerOnce(kMessages + "/success", {}, 500);
    // The task is kept and not yet waited for, so the state can be inspected while the request is
    // under way.
    auto failing = cubit.fetch(true);
    EXPECT_TRUE(cubit.isLoading());
    EXPECT_EQ(cubit.state().notifications.size(), 4);
    runTask(std::move(failing));
    EXPECT_EQ(cubit.state().notifications.size(), 4);
    EXPECT_EQ(cubit.unreadCount(), 3);
    EXPECT_TRUE(cubit.state().isFinished);
    EXPECT_TRUE(hasLog(QStringLiteral("notifications fetch failed")));
}

TEST_F(Notifications, OverlappingFetchesGiveOneListAndAFailedReadStaysRead) {
    // Only the first request is held back by 150 ms, so the second fetch can be answered before
    // it.
    m_server->failures().add({.pathPrefix = kMessages + "/success", .delayMs = 150});
    cubit.fetch();      // the shell's first fetch, slow
    cubit.fetch(true);  // the shop choice's refresh
    ASSERT_TRUE(waitUntil([&] { return !cubit.isLoading(); }));
    // Longer than the 150 ms delay, so a late first answer would have arrived by now. If it were
    // appended, the list would hold 8 entries and not 4.
    spinFor(250);
    EXPECT_EQ(cubit.state().notifications.size(), 4);

    // A copy, so clearing its appointment id leaves the cubit's own entry as it was.
    NotificationDto unread = cubit.state().notifications.first();
    unread.appointmentId.reset();  // only marked read: no overlay, no detail
    answerOnce(kMessages + "/msg-1", {}, 500);
    runTask(cubit.onOpenAppointmentView(unread));
    // The count goes from 3 to 2 although the server refused the request: the local change is not
    // rolled back.
    EXPECT_EQ(cubit.unreadCount(), 2);
    EXPECT_TRUE(cubit.state().notifications.first().isRead);
    // The log line is waited for because the task may end before the read request has failed.
    ASSERT_TRUE(waitUntil([&] { return hasLog(QStringLiteral("readNotification failed")); }));
    // Already read: no request, no change.
    m_server->clearRequests();
    // This time the cubit's own entry is passed, with its appointment id, so opening it may send
    // other requests. That is why the loop rules out only those for this message.
    runTask(cubit.onOpenAppointmentView(cubit.state().notifications.first()));
    EXPECT_EQ(cubit.unreadCount(), 2);
    for (const LocalRequest& r : m_server->requests()) {
        EXPECT_FALSE(r.path.startsWith(kMessages + "/msg-1"));
    }
}

// The list's rows: a read changes its row in place, a new list replaces them.
TEST_F(Notifications, AReadChangesItsRowInPlaceAndANewListReplacesTheRows) {
    runTask(cubit.fetch(true));
    ASSERT_EQ(rows.rowCount(), 4);
    ASSERT_TRUE(rows.index(0).data(NotificationRows::UnreadRole).toBool());
    // The spies are created after the first fetch, so the reset that filled the rows is not
    // counted.
    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);
    NotificationDto first = cubit.state().notifications.first();
    first.appointmentId.reset();  // only marked read: no detail opens
    runTask(cubit.onOpenAppointmentView(first));
    ASSERT_EQ(changed.size(), 1);
    // The first two signal arguments are the top left and bottom right index; both on row 0 means
    // that no other row was announced as changed.
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), 0);
    EXPECT_FALSE(rows.index(0).data(NotificationRows::UnreadRole).toBool());
    EXPECT_EQ(reset.size(), 0);

    answerOnce(kMessages + "/success", answerWith(2));
    runTask(cubit.fetch(true));
    EXPECT_EQ(rows.rowCount(), 2);
    // Going from 4 rows to 2 must come as a single reset; the read above caused none.
    EXPECT_EQ(reset.size(), 1);
}

}  // namespace
