/*
 * Checks how booking documents become appointment models and how changes on the server reach the
 * app as events. The first tests call formatData directly on hand-built groups. The Listener
 * fixture runs the whole path: a document is written to a local server, the manager's poll picks
 * it up, a debounce passes, and an event lands on the shared bus, where the fixture collects it.
 * The manager and the bus are static state, so the set-up and tear-down order matters.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include "core/events/appointment_events.h"
#include "core/events/event_bus.h"
#include "core/realtime/document_database.h"
#include "core/realtime/fire_store_manager.h"
#include "core/storage/preference_keys.h"
#include "routes/document_routes.h"
#include "support/coro_wait.h"
#include "support/local_server_fixture.h"
#include "support/prefs_fixture.h"
#include "support/wait_until.h"

namespace {

using namespace std::chrono_literals;

// Without a value for isMain the item has no metadata at all, which differs from isMain being
// false. Included references are written only along with isMain and only if there are some.
QJsonObject item(const char* id, std::optional<bool> isMain, QJsonArray included = {},
                 const char* type = nullptr) {
    QJsonObject o{{QStringLiteral("id"), QString::fromLatin1(id)},
                  {QStringLiteral("fromDate"), QStringLiteral("2026-12-21T10:00:00-06:00")},
                  {QStringLiteral("toDate"), QStringLiteral("2026-12-21T10:30:00-06:00")}};
    if (type) {
        o.insert(QStringLiteral("type"), QString::fromLatin1(type));
    }
    if (isMain) {
        QJsonObject meta{{QStringLiteral("isMain"), *isMain}};
        if (!included.isEmpty()) {
            meta.insert(QStringLiteral("includedItems"), included);
        }
        o.insert(QStringLiteral("metadata"), meta);
    }
    return o;
}

// A bare reference: only the id, to be resolved against the items of the group.
QJsonObject ref(const char* id) {
    return {{QStringLiteral("id"), QString::fromLatin1(id)}};
}

TEST(FormatData, RegroupsExtrasUnderTheirMainItems) {
    const QJsonObject doc{{QStringLiteral("id"), QStringLiteral("g1")},
                          {QStringLiteral("source"), QStringLiteral("BOOKING_SITE")},
                          {QStringLiteral("items"),
                           QJsonArray{item("m1", true, {ref("c2"), ref("c1")}), item("c1", false),
                                      item("c2", std::nullopt), item("m2", true)}}};
    const QList<AppointmentModel> out = FireStoreManager::formatData(doc);
    ASSERT_EQ(out.size(), 2);
    EXPECT_EQ(out[0].id, QStringLiteral("m1"));
    EXPECT_EQ(out[0].appointmentSource, QStringLiteral("BOOKING_SITE"));
    ASSERT_TRUE(out[0].metadata->includedItems.has_value());
    // Included items follow the child order, not the reference order.
    ASSERT_EQ(out[0].metadata->includedItems->size(), 2);
    EXPECT_EQ(out[0].metadata->includedItems->at(0).id, QStringLiteral("c1"));
    EXPECT_EQ(out[0].metadata->includedItems->at(0).appointmentSource,
              QStringLiteral("BOOKING_SITE"));
    EXPECT_EQ(out[1].id, QStringLiteral("m2"));
}

TEST(FormatData, BlockedTimeAndGroupsWithoutMainItems) {
    const QJsonObject blocked{
        {QStringLiteral("items"),
         QJsonArray{item("b1", std::nullopt, {}, "BLOCKED"), item("b2", false)}}};
    const QList<AppointmentModel> out = FireStoreManager::formatData(blocked);
    ASSERT_EQ(out.size(), 2);
    // A group without a source gives the text "null", not an empty string or an unset value.
    EXPECT_EQ(out[0].appointmentSource, QStringLiteral("null"));

    // A lone item that has no metadata and is not blocked time is left out, so the list is empty.
    const QJsonObject noMetadata{{QStringLiteral("items"), QJsonArray{item("x", std::nullopt)}}};
    EXPECT_TRUE(FireStoreManager::formatData(noMetadata).isEmpty());

    // A text where a number is expected makes the conversion throw, even though the group has no
    // items.
    const QJsonObject wrongType{{QStringLiteral("customerPoint"), QStringLiteral("ten")},
                                {QStringLiteral("items"), QJsonArray{}}};
    EXPECT_ANY_THROW(FireStoreManager::formatData(wrongType));
}

// Collects what the manager posts: one entry in m_merged for each merged event, one in m_deleted
// for each deletion. Tests change documents on the server and then wait on these lists.
class Listener : public PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        m_server = startLocalServer();
        // The shop has to be stored before listening starts, because it decides which documents
        // the listener follows.
        prefs()->setString(PrefKeys::shopId, QStringLiteral("shop-1"));
        CloudOptions o;
        o.apiKey = QStringLiteral("local");
        o.projectId = QStringLiteral("plumeo-local");
        o.databaseUrl = m_server->baseUrl();
        o.authUrl = m_server->baseUrl();
        FireStoreManager::initialize(o);
        // A short interval keeps the waits in these tests brief. It is static, so tear-down has to
        // put the normal value back.
        FireStoreManager::setPollIntervalForTests(40ms);
        // The handles are kept in m_subs because a subscription ends when its handle is destroyed.
        m_subs.push_back(EventBusManager::eventBus().on<FirebaseAptEvent>(
            &m_owner, [this](const FirebaseAptEvent& e) { m_merged.append(e.appointments); }));
        m_subs.push_back(EventBusManager::eventBus().on<DeleteAppointmentEvent>(
            &m_owner,
            [this](const DeleteAppointmentEvent& e) { m_deleted.append(e.appointment); }));
    }
    void TearDown() override {
        // Listening stops first, while the server, the preferences and the subscriptions still
        // exist.
        FireStoreManager::cancelListening();
        FireStoreManager::setPollIntervalForTests(FireStoreManager::kPollInterval);
        // The handlers capture this fixture, and the shared bus outlives it.
        m_subs.clear();
        PrefsFixture::TearDown();
    }
    // Listens to the demo shop, sets a booking NO_SHOW through the stand-in's REST route
    // (as another desk would) and waits for the change to arrive.
    void markNoShowAtTheStandIn(const QString& id) {
        // Replaces the shop-1 of SetUp with the store's own shop, whose bookings this helper
        // changes. It has to happen before the listener starts.
        prefs()->setString(PrefKeys::shopId,
                           m_server->store().shop().value(QStringLiteral("id")).toString());
        runTask(FireStoreManager::listenAppointments());
        QNetworkAccessManager nam;
        QNetworkRequest request(QUrl(m_server->baseUrl() +
                                     QStringLiteral("/scheduling/v3/scheduling/appointments/") +
                                     id + QStringLiteral("/status")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        // The reply is declared after the network manager and so is destroyed before it.
        std::unique_ptr<QNetworkReply> reply(nam.put(request, R"({"status":"NO_SHOW"})"));
        ASSERT_TRUE(waitUntil([&] { return reply->isFinished(); }));
        // Separates a refused request from a change that was accepted but did not arrive. Failed
        // assertions here leave only the helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        ASSERT_TRUE(waitUntil([&] { return !m_merged.isEmpty(); }, 4000));
    }
    // Writes a shop-1 document stamped just ahead of the current time, so it counts as newer than
    // a listener that is already running. The offset sets the order between documents written in
    // the same instant.
    void change(const char* id, QJsonObject fields, qint64 offsetMs = 0) {
        fields.insert(QStringLiteral("id"), QString::fromLatin1(id));
        fields.insert(QStringLiteral("clientId"), QStringLiteral("shop-1"));
        fields.insert(QStringLiteral("lastUpdatedAt"),
                      static_cast<double>(QDateTime::currentMSecsSinceEpoch() + 1 + offsetMs));
        writeDocument(m_server->store(), QStringLiteral("prod-appointment"),
                      QString::fromLatin1(id), fields);
    }

    std::unique_ptr<LocalServer> m_server;
    QObject m_owner;
    std::vector<EventBus::Subscription> m_subs;
    QList<QList<AppointmentModel>> m_merged;
    QList<AppointmentModel> m_deleted;
};

TEST_F(Listener, EveryGroupChangedWithinTheDebounceReachesTheCalendar) {
    runTask(FireStoreManager::listenAppointments());
    EXPECT_TRUE(FireStoreManager::isListening());
    change("g1", {{QStringLiteral("items"), QJsonArray{item("a1", true)}}});
    // Stamped 5 ms further ahead than g1, which makes the order of the two events predictable.
    change("g2", {{QStringLiteral("items"), QJsonArray{item("a2", true)}}}, 5);
    ASSERT_TRUE(waitUntil([&] { return m_merged.size() >= 2; }, 3000)) << m_merged.size();
    EXPECT_EQ(m_merged.size(), 2);
    EXPECT_EQ(m_merged[0].first().id, QStringLiteral("a1"));
    EXPECT_EQ(m_merged[1].first().id, QStringLiteral("a2"));
    // Nothing is posted twice for the same change.
    spinFor(200);
    EXPECT_EQ(m_merged.size(), 2);
}

TEST_F(Listener, DeletionsAndKioskCheckIns) {
    runTask(FireStoreManager::listenAppointments());
    // An empty items list with no source means the group was deleted. The event then carries the
    // document's id as appointmentId and its start, but no appointment id.
    change("g9", {{QStringLiteral("fromDate"), QStringLiteral("2026-12-21T09:00:00-06:00")},
                  {QStringLiteral("items"), QJsonArray{}}});
    ASSERT_TRUE(waitUntil([&] { return m_deleted.size() >= 1; }, 3000)) << m_deleted.size();
    EXPECT_EQ(m_deleted.size(), 1);
    EXPECT_EQ(m_deleted[0].appointmentId, QStringLiteral("g9"));
    EXPECT_EQ(m_deleted[0].fromDate, QStringLiteral("2026-12-21T09:00:00-06:00"));
    EXPECT_FALSE(m_deleted[0].id.has_value());

    // The items are empty here too, but CHECKIN_SITE turns the change into a merged event with an
    // empty list, so the deletion count stays at 1.
    change("k1",
           {{QStringLiteral("source"), QStringLiteral("CHECKIN_SITE")},
            {QStringLiteral("items"), QJsonArray{}}},
           10);
    ASSERT_TRUE(waitUntil([&] { return m_merged.size() >= 1; }, 3000)) << m_merged.size();
    EXPECT_EQ(m_merged.size(), 1);
    EXPECT_TRUE(m_merged[0].isEmpty());
    EXPECT_EQ(m_deleted.size(), 1);
}

TEST_F(Listener, StopDropsWhatIsPendingAndOtherShopsNeverArrive) {
    runTask(FireStoreManager::listenAppointments());
    // Built by hand because change() would overwrite clientId with shop-1.
    QJsonObject other{{QStringLiteral("id"), QStringLiteral("o1")},
                      {QStringLiteral("clientId"), QStringLiteral("shop-2")},
                      {QStringLiteral("items"), QJsonArray{item("z", true)}},
                      {QStringLiteral("lastUpdatedAt"),
                       static_cast<double>(QDateTime::currentMSecsSinceEpoch() + 1)}};
    writeDocument(m_server->store(), QStringLiteral("prod-appointment"), QStringLiteral("o1"),
                  other);
    change("g1", {{QStringLiteral("items"), QJsonArray{item("a1", true)}}});
    // At 40 ms per poll this leaves time for about three polls.
    spinFor(120);  // seen by the watch, still inside the debounce
    FireStoreManager::cancelListening();
    // Waits well past the stop, so that a delivery still pending would have shown up.
    spinFor(500);
    EXPECT_TRUE(m_merged.isEmpty());
    EXPECT_FALSE(FireStoreManager::isListening());
}

TEST_F(Listener, AStopDuringSignInEndsThatStart) {
    // Holds back the sign-in answer for 200 ms, so the stop comes before the start can finish.
    m_server->failures().add({.pathPrefix = QStringLiteral("/v1/accounts"), .delayMs = 200});
    auto start = FireStoreManager::listenAppointments();
    FireStoreManager::cancelListening();
    // The start ends normally instead of throwing; it just must not leave the listener on.
    runTask(std::move(start));
    EXPECT_FALSE(FireStoreManager::isListening());
}

TEST_F(Listener, BookingChangesAtTheStandInArriveAsEvents) {
    ASSERT_NO_FATAL_FAILURE(markNoShowAtTheStandIn(QStringLiteral("grp-37")));
    ASSERT_FALSE(m_merged.first().isEmpty());
    EXPECT_EQ(m_merged.first().first().appointmentId, QStringLiteral("grp-37"));
    EXPECT_EQ(m_merged.first().first().status, BookingStatus::NO_SHOW);
}

// A booking of two services changes at the stand-in: its extra arrives under the main item.
TEST_F(Listener, AChangedTwoServiceBookingArrivesWithItsExtraUnderTheMainItem) {
    ASSERT_NO_FATAL_FAILURE(markNoShowAtTheStandIn(QStringLiteral("grp-93")));
    // Two services in one booking give a single entry, because the extra is nested and not listed
    // beside its main item.
    ASSERT_EQ(m_merged.first().size(), 1);
    const AppointmentModel& main = m_merged.first().first();
    EXPECT_EQ(main.id, QStringLiteral("apt-93"));
    // Both levels are optional, so they are checked before the lines below dereference them.
    ASSERT_TRUE(main.metadata && main.metadata->includedItems);
    ASSERT_EQ(main.metadata->includedItems->size(), 1);
    EXPECT_EQ(main.metadata->includedItems->first().id, QStringLiteral("apt-93-x"));
    // The status was set on the whole group, so the extra has to carry it as well.
    EXPECT_EQ(main.metadata->includedItems->first().status, BookingStatus::NO_SHOW);
}

TEST_F(Listener, SignInFailureFailsTheStart) {
    m_server->failures().add({.pathPrefix = QStringLiteral("/v1/accounts"), .status = 500});
    // The sign-in error passes through the start to its caller.
    EXPECT_THROW(runTask(FireStoreManager::listenAppointments()), DocumentDatabaseError);
}

}  // namespace
