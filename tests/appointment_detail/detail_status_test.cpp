/*
 * Covers the appointment detail model: its status table, status changes, events, the full read of
 * a lite record, deletion and the activity section. A status change shows at once, then goes to
 * the server, and ends either in an event on the bus or in a return to the old status with a
 * message. Requests and events finish later than the call that starts them, so the tests wait for
 * a condition, or spin for a while when they need to prove that nothing happened. The host's lists
 * of messages, the bus and the server's request log are the places where results are read.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include "appointment_detail/detail_fixture.h"
#include "constants/data_constants.h"
#include "core/events/appointment_events.h"
#include "core/events/event_bus.h"
#include "screens/appointment_detail/appointment_detail_model.h"
#include "screens/appointment_detail/apt_activities_cubit.h"
#include "support/coro_wait.h"
#include "support/wait_until.h"

namespace {

// Seeded: today's CONFIRMED booking of one service.
const QString kGroup = QStringLiteral("grp-39");

// One row of the table: a status, which may be missing, and what the screen must show and do for
// it.
struct StatusCase {
    const char* name;
    std::optional<BookingStatus> status;
    QString label;
    QString area;
    bool menu;
    QString quickAction;
    // What the quick action does: the status it sends, "checkout", or nothing.
    QString sends;
};

class StatusTable : public DetailFixture, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusTable, ShowsTheStatusAndItsQuickAction) {
    const StatusCase& c = GetParam();
    AppointmentModel apt = readGroup(kGroup);
    // The status is replaced only in the local copy, so every row starts from the same seeded
    // booking whatever the server holds.
    apt.status = c.status;
    int checkouts = 0;
    AppointmentDetailModel::Hosts hosts;
    // Checkout is handed to the host instead of being sent as a status, so it is counted here.
    hosts.onCheckout = [&](const AppointmentModel&) { ++checkouts; };
    AppointmentDetailModel screen(apt, {}, false, hosts);

    EXPECT_EQ(screen.statusLabel(), c.label);
    EXPECT_EQ(screen.statusArea(), c.area);
    EXPECT_EQ(screen.canOpenMenu(), c.menu);
    EXPECT_EQ(screen.quickAction(), c.quickAction);

    // The label of the quick action and its effect are checked separately, because they can
    // differ: Done shows "CONFIRMED" but sends nothing.
    screen.nextStatus();
    if (c.sends == QStringLiteral("checkout")) {
        EXPECT_EQ(checkouts, 1);
        EXPECT_FALSE(screen.updating());
    } else if (c.sends.isEmpty()) {
        EXPECT_EQ(checkouts, 0);
        EXPECT_FALSE(screen.updating());
        // With nothing to send, the status must not change locally either.
        EXPECT_EQ(screen.apt().status, c.status);
    } else {
        ASSERT_TRUE(waitUntil([&] { return !screen.updating(); }));
        // Exactly one request, whose body holds the new status and the source and nothing more.
        ASSERT_EQ(statusPuts(kGroup).size(), 1);
        EXPECT_EQ(bodyJson(statusPuts(kGroup).first()).toObject(),
                  (QJsonObject{{"status", c.sends}, {"source", "SHOP_APP"}}));
    }
    if (c.sends.isEmpty() || c.sends == QStringLiteral("checkout")) {
        // Gives a wrongly started request time to reach the server before the log is checked to be
        // empty.
        spinFor(50);
        EXPECT_TRUE(statusPuts(kGroup).isEmpty());
    }
}

// A missing status behaves like Confirmed, down to sending WAITING. Unconfirmed is the one open
// status without a menu, and Close and Delete have neither a menu nor a quick action. The names
// become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Statuses, StatusTable,
    ::testing::Values(
        StatusCase{"None", std::nullopt, "Confirmed", "menu", true, "CHECK-IN", "WAITING"},
        StatusCase{"Unconfirmed", BookingStatus::UNCONFIRMED, "Unconfirmed", "menu", false,
                   "CONFIRMED", "CONFIRMED"},
        StatusCase{"Confirmed", BookingStatus::CONFIRMED, "Confirmed", "menu", true, "CHECK-IN",
                   "WAITING"},
        StatusCase{"Waiting", BookingStatus::WAITING, "Check-in", "menu", true, "IN SERVICE",
                   "IN_SERVICE"},
        StatusCase{"InService", BookingStatus::IN_SERVICE, "In service", "menu", true, "CHECK OUT",
                   "checkout"},
        StatusCase{"Done", BookingStatus::DONE, "Done", "menu", true, "CONFIRMED", ""},
        StatusCase{"NoShow", BookingStatus::NO_SHOW, "No-show", "menu", true, "", ""},
        StatusCase{"CheckOut", BookingStatus::CHECK_OUT, "Check out", "menu", true, "", ""},
        StatusCase{"Close", BookingStatus::CLOSE, "Completed", "close", false, "", ""},
        StatusCase{"Delete", BookingStatus::DELETE, "Cancel", "cancelled", false, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DetailFixture, CheckInStartsThePushBeforeTheRequestAndOtherStatusesDoNot) {
    // Records how many status requests the server had seen each time the push started; a single 0
    // means one push, ahead of its request.
    QList<qsizetype> putsAtPush;
    AppointmentDetailModel::setPosStarter([&](const AppointmentModel& apt) {
        // The push is handed the appointment with the new status already set, not the one it had
        // before.
        EXPECT_EQ(apt.status, BookingStatus::WAITING);
        putsAtPush.append(statusPuts(kGroup).size());
    });
    std::vector<BookingStatus> posted;
    // The handler reads the status without checking it, which holds here because each event comes
    // from a change that set one.
    EventBus::Subscription events = EventBusManager::eventBus().on<UpdateAptStatusEvent>(
        nullptr, [&](const UpdateAptStatusEvent& e) { posted.push_back(*e.appointment.status); });
    AppointmentDetailModel screen(readGroup(kGroup), {}, false);

    // The menu: Confirmed, Check-in, In service, Check out, No-show.
    screen.chooseStatus(1);
    // A second tap while the first runs sends nothing.
    screen.nextStatus();
    // Both calls are made before control returns to the event loop, so the first change is still
    // running; one request in total shows that neither was queued for later.
    screen.chooseStatus(4);
    // Waits for both, as the event may arrive after the update has ended.
    ASSERT_TRUE(waitUntil([&] { return !screen.updating() && !posted.empty(); }));
    EXPECT_EQ(statusPuts(kGroup).size(), 1);
    EXPECT_EQ(putsAtPush, QList<qsizetype>{0});
    EXPECT_EQ(screen.statusLabel(), "Check-in");

    screen.chooseStatus(2);
    ASSERT_TRUE(waitUntil([&] { return posted.size() == 2; }));
    // Still one entry after the move to In service: only the check-in starts the push.
    EXPECT_EQ(putsAtPush.size(), 1);
    EXPECT_EQ(posted,
              (std::vector<BookingStatus>{BookingStatus::WAITING, BookingStatus::IN_SERVICE}));
    // The stand-in keeps the change in the audit trail the section reads.
    const QJsonArray trail = m_server->store().collection(QStringLiteral("auditTrail"));
    EXPECT_EQ(trail.first().toObject().value("action").toString(), "UPDATE_APPOINTMENT_STATUS");
}

TEST_F(DetailFixture, AFailedChangeRestoresTheStatusAndPostsNothing) {
    int posted = 0;
    EventBus::Subscription events = EventBusManager::eventBus().on<UpdateAptStatusEvent>(
        nullptr, [&](const UpdateAptStatusEvent&) { ++posted; });
    AppointmentDetailModel screen(readGroup(kGroup), {}, false);
    // Limited to PUT, so the reads used to build the screens still work.
    m_server->failures().add({.method = "PUT", .pathPrefix = "/scheduling", .status = 500});

    screen.nextStatus();
    // The new label shows before the server has answered; the failure then has to bring back
    // CONFIRMED, the status held before the tap.
    EXPECT_EQ(screen.statusLabel(), "Check-in");
    ASSERT_TRUE(waitUntil([&] { return !screen.updating(); }));
    EXPECT_EQ(screen.apt().status, BookingStatus::CONFIRMED);
    EXPECT_EQ(m_host->failed, QStringList{AppointmentDetailModel::kLoadFailed});
    EXPECT_TRUE(hasLog("apt updateStatus failed"));
    // Events can arrive late, so wait a little before concluding that none was posted.
    spinFor(20);
    EXPECT_EQ(posted, 0);

    // A record without a group id asks nothing.
    AppointmentModel lost = readGroup(kGroup);
    // Without the id there is no address to send to: the call must end at once, leave the screen
    // idle and still tell the user, which makes the second failure message.
    lost.appointmentId.reset();
    AppointmentDetailModel orphan(lost, {}, false);
    orphan.nextStatus();
    EXPECT_FALSE(orphan.updating());
    EXPECT_EQ(m_host->failed.size(), 2);
}

TEST_F(DetailFixture, StatusEventsOfAnotherGroupAreIgnored) {
    AppointmentDetailModel screen(readGroup(kGroup), {}, false);
    AppointmentModel other = readGroup(QStringLiteral("grp-40"));
    other.status = BookingStatus::NO_SHOW;
    // The same status is fired for both groups, so the group id is the only thing that can make
    // the screen ignore this event and follow the next one.
    EventBusManager::eventBus().fire(UpdateAptStatusEvent{other});
    spinFor(20);
    EXPECT_EQ(screen.statusLabel(), "Confirmed");

    AppointmentModel same = screen.apt();
    same.status = BookingStatus::NO_SHOW;
    EventBusManager::eventBus().fire(UpdateAptStatusEvent{same});
    ASSERT_TRUE(waitUntil([&] { return screen.statusLabel() == "No-show"; }));
    EXPECT_EQ(screen.quickAction(), "");
}

TEST_F(DetailFixture, ALiteRecordIsReadInFullWithItsIncludedItemsBeforeTheCard) {
    const QString group =
        seedGroup("cust-1", 0, {"Gel Manicure", "Paraffin Add-on", "Nail Art"}, "CONFIRMED");
    // Only the group id is filled in, so whatever the card shows later must have come from the
    // full read.
    AppointmentModel lite;
    lite.appointmentId = group;
    lite.isLite = true;
    AppointmentDetailModel screen(lite, {}, false);
    // Checked before the event loop runs: the screen starts in its loading state and offers no
    // actions until the record is complete.
    EXPECT_TRUE(screen.loading());
    EXPECT_FALSE(screen.showActions());
    // Name and phone are both waited for, because the customer's details may be filled in after
    // the appointment itself.
    ASSERT_TRUE(waitUntil([&] {
        return !screen.customer().value("name").toString().isEmpty() &&
               screen.customer().value("phone").toString() != "";
    }));
    EXPECT_FALSE(screen.loading());
    // The completed record takes the id of the main item, the first one seeded, not the group id.
    EXPECT_EQ(screen.apt().id, group + "-item-1");
    EXPECT_EQ(screen.mainEntry().value("name"), "Gel Manicure");
    // The seeded 1234.5 gets a thousands separator and two decimals, and 30.7 minutes are cut to
    // 30, not rounded to 31.
    EXPECT_EQ(screen.mainEntry().value("price"), "$1,234.50");
    EXPECT_EQ(screen.mainEntry().value("minutes"), "30 minutes");
    EXPECT_EQ(screen.mainEntry().value("label"), "None");
    ASSERT_TRUE(screen.hasExtras());
    const QVariantList extras = screen.extraEntries();
    // Three items were seeded; the main one has its own entry, so two are left as extras, in the
    // order they were added.
    ASSERT_EQ(extras.size(), 2);
    EXPECT_EQ(extras.at(0).toMap().value("name"), "Paraffin Add-on");
    EXPECT_EQ(extras.at(1).toMap().value("name"), "Nail Art");
    EXPECT_EQ(requestsTo("GET", "/scheduling/v3/scheduling/appointments/" + group).size(), 1);

    // A record with metadata is not read again; the role "Staff" gets no e-mail.
    DataConstants::role = QStringLiteral("Staff");
    m_server->clearRequests();
    AppointmentDetailModel again(screen.apt(), {}, true);
    // The screen still sends other requests; waiting for two of them gives an unwanted full read
    // the chance to show up in the log.
    ASSERT_TRUE(waitUntil([&] { return m_server->requests().size() >= 2; }));
    EXPECT_TRUE(requestsTo("GET", "/scheduling/v3/scheduling/appointments/" + group).isEmpty());
    EXPECT_EQ(again.customer().value("email"), "");
    EXPECT_FALSE(again.showActions());
}

TEST_F(DetailFixture, DeleteSendsEveryItemAndClosesOrShowsTheFailure) {
    const QString group = seedGroup("cust-1", 0, {"Gel Manicure", "Nail Art"});
    int closes = 0;
    std::vector<QString> deleted;
    EventBus::Subscription events = EventBusManager::eventBus().on<DeleteAppointmentEvent>(
        nullptr, [&](const DeleteAppointmentEvent& e) { deleted.push_back(*e.appointment.id); });
    AppointmentDetailModel::Hosts hosts;
    // Both screens below share these hosts, so the counter would also catch a close by the failing
    // one.
    hosts.onClose = [&] { ++closes; };
    AppointmentDetailModel screen(readGroup(group), {}, false, hosts);

    // A failure keeps the screen open and says so.
    const QString other = seedGroup("cust-1", 0, {"Pedicure"});
    AppointmentDetailModel failing(readGroup(other), {}, false, hosts);
    // Serves one request only: it is used up by the failing screen, and the next delete goes
    // through.
    m_server->failures().add({.method = "DELETE", .pathPrefix = "/scheduling", .status = 500});
    runTask(failing.deleteAppointment());
    EXPECT_EQ(closes, 0);
    ASSERT_EQ(m_host->failed.size(), 1);
    EXPECT_FALSE(m_host->failed.first().isEmpty());
    EXPECT_TRUE(m_host->succeeded.isEmpty());

    runTask(screen.deleteAppointment());
    const QList<LocalRequest> sent = requestsTo("DELETE", "/scheduling/v3/scheduling/appointments");
    // The refused request is in the log as well, so there are two and the last one belongs to the
    // successful delete.
    ASSERT_EQ(sent.size(), 2);
    // The id names the group while the items list each service of it, so both seeded items must be
    // there.
    EXPECT_EQ(bodyJson(sent.last()).toObject(),
              (QJsonObject{{"id", group},
                           {"items", QJsonArray{group + "-item-1", group + "-item-2"}},
                           {"source", "SHOP_APP"}}));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(m_host->succeeded, QStringList{AppointmentDetailModel::kDeleted});
    ASSERT_TRUE(waitUntil([&] { return !deleted.empty(); }));
    // The event carries the main item's id, unlike the request, which names the group.
    EXPECT_EQ(deleted.front(), group + "-item-1");
}

TEST_F(DetailFixture, ActivitiesAreReadOnlyWhenTheSectionOpensAndGiveUpAtTheLimit) {
    AppointmentDetailModel screen(readGroup(kGroup), {}, false);
    // Gives a read made on opening time to show up; the activities object does not even exist
    // until the section is expanded.
    spinFor(50);
    EXPECT_TRUE(requestsTo("GET", "/api/v3/audit/trail").isEmpty());
    EXPECT_EQ(screen.activities(), nullptr);

    // Done before expanding, so that the trail is sure to have an entry for this booking when it
    // is read.
    runTask(screen.updateStatus(BookingStatus::WAITING));
    screen.expandHistory();
    ASSERT_NE(screen.activities(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return !screen.activities()->isLoading(); }));
    EXPECT_EQ(requestsTo("GET", "/api/v3/audit/trail/appointment/" + kGroup).size(), 1);
    const QVariantList rows = screen.activities()->rows();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.first().toMap().value("icon"), "assets/icons/ic_edit_3.svg");
    EXPECT_TRUE(rows.first().toMap().value("rich").toString().startsWith("<b>"));

    // A read slower than the limit ends as a failure; its late answer is dropped.
    AppointmentDetailModel::setActivityLimit(std::chrono::milliseconds(100));
    m_server->failures().add({.method = "GET", .pathPrefix = "/api/v3/audit", .delayMs = 1500});
    AppointmentDetailModel slow(readGroup(kGroup), {}, false);
    slow.expandHistory();
    // Loading has to end through the 100 ms limit, long before the answer due after 1500 ms; the
    // rows stay empty and the failure is logged.
    ASSERT_TRUE(waitUntil([&] { return !slow.activities()->isLoading(); }));
    EXPECT_TRUE(slow.activities()->rows().isEmpty());
    EXPECT_TRUE(hasLog("aptActivities load failed"));
}

}  // namespace
