/*
 * Exercises the local test server from the inside out: first the seeded store and its audit trail,
 * then the router alone, then real HTTP. The first three tests work on plain objects and need no
 * network. The last two start a server, queue failure rules in it, send requests through a
 * QNetworkAccessManager and read back status, body, request log and store. A rule applies to
 * requests sent after it is added and is used up as they match it, so the order of these steps
 * matters.
 */
#include <gtest/gtest.h>

#include <QCoro/QCoroNetworkReply>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>

#include "routes/audit_routes.h"
#include "support/coro_wait.h"
#include "support/local_server_fixture.h"
#include "support/wait_until.h"

namespace {

struct Answer {
    // Stays 0 when the reply carries no HTTP status, as after a refused connection, because an
    // invalid QVariant converts to 0.
    int status = 0;
    QByteArray body;
};

// Runs one GET to its end and returns copies, so the reply can be deleted inside the coroutine.
// The closure has a name because a coroutine lambda keeps its captures in the closure object, not
// in the coroutine frame: it has to live until runTask returns.
Answer get(QNetworkAccessManager& nam, const QString& url) {
    auto task = [&nam, url]() -> QCoro::Task<Answer> {
        std::unique_ptr<QNetworkReply> reply(nam.get(QNetworkRequest(QUrl(url))));
        co_await reply.get();
        co_return Answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                         reply->readAll()};
    };
    return runTask(task());
}

TEST(LocalServer, DemoSeedHasTheShopAndAWeekOfAppointments) {
    const LocalStore store = LocalStore::demo(QDate(2026, 12, 21));
    EXPECT_EQ(store.collection(QStringLiteral("staff")).size(), 4);
    EXPECT_EQ(store.collection(QStringLiteral("categories")).size(), 3);
    EXPECT_EQ(store.collection(QStringLiteral("services")).size(), 12);
    EXPECT_EQ(store.collection(QStringLiteral("customers")).size(), 30);
    EXPECT_EQ(store.collection(QStringLiteral("accounts")).size(),
              5);  // owner, staff, two-shop owner, new owner, unconfirmed
    EXPECT_FALSE(store.shop().value(QStringLiteral("id")).toString().isEmpty());

    // A week around the day; only the regular with a long history (cust-7) came before,
    // one visit a week or so, 25 bookings in all.
    QDate first, last;
    // A set of ids, so entries that share an appointmentId count as one booking.
    QSet<QString> regularVisits;
    for (const QJsonValue& v : store.collection(QStringLiteral("appointments"))) {
        const QDateTime from = QDateTime::fromString(
            v.toObject().value(QStringLiteral("fromDate")).toString(), Qt::ISODate);
        ASSERT_TRUE(from.isValid());
        // Days are counted in the shop's zone, since an evening booking in Chicago already has the
        // next day's date in UTC.
        const QDate day = from.toTimeZone(store.shopZone()).date();
        if (v.toObject().value(QStringLiteral("customerId")).toString() == "cust-7") {
            EXPECT_LT(day, QDate(2026, 12, 18));
            regularVisits.insert(v.toObject().value(QStringLiteral("appointmentId")).toString());
            continue;
        }
        // A default QDate is invalid, so the first booking outside the regular's history sets both
        // ends.
        first = first.isValid() ? std::min(first, day) : day;
        last = last.isValid() ? std::max(last, day) : day;
    }
    EXPECT_EQ(first, QDate(2026, 12, 18));
    EXPECT_EQ(last, QDate(2026, 12, 24));
    EXPECT_EQ(regularVisits.size(), 25);
}

// The seeded trail ends on the shop's today, yet holds nothing later than now: before the
// newest seeded event's time of day it ends the day before. Whole days move in the shop's
// zone, so a local time stays across a change of clock.
TEST(LocalServer, SeededTrailEndsBeforeNowOnTheShopsDay) {
    // Both events move by the same number of days. At 07:00Z it is 01:00 in Chicago, before 06:15,
    // so the trail ends on the 27th; at exactly 12:15Z the newest event equals now and stays on
    // the 28th.
    struct Case {
        const char* now;
        const char* newest;
        const char* older;
    };
    // Seeded: 06:15 and 03:15 in Chicago (winter), a week before the demo's day.
    const Case cases[] = {
        {"2026-12-28T20:00:00Z", "2026-12-28T12:15:00.000Z", "2026-12-28T09:15:00.000Z"},
        {"2026-12-28T07:00:00Z", "2026-12-27T12:15:00.000Z", "2026-12-27T09:15:00.000Z"},
        {"2026-12-28T12:15:00Z", "2026-12-28T12:15:00.000Z", "2026-12-28T09:15:00.000Z"},
        // Summer time: the same local times, an hour earlier in UTC.
        {"2027-03-20T18:00:00Z", "2027-03-20T11:15:00.000Z", "2027-03-20T08:15:00.000Z"},
    };
    for (const Case& c : cases) {
        LocalStore store = LocalStore::demo(QDate(2026, 12, 21));
        // The assignment goes through the returned reference and replaces the whole trail with two
        // events of known time, oldest first.
        store.collection(QStringLiteral("auditTrail")) = QJsonArray{
            QJsonObject{{"timestamp", "2026-12-20T09:15:00Z"}},
            QJsonObject{{"timestamp", "2026-12-20T12:15:00Z"}},
        };
        placeAuditTrailUpTo(store, QDateTime::fromString(QString::fromLatin1(c.now), Qt::ISODate));
        const QJsonArray trail = store.collection(QStringLiteral("auditTrail"));
        EXPECT_EQ(trail.at(1).toObject().value("timestamp").toString(), c.newest) << c.now;
        EXPECT_EQ(trail.at(0).toObject().value("timestamp").toString(), c.older) << c.now;
    }
}

// The path is split before it is decoded: %2F stays inside one piece and reaches the handler as a
// slash, while a literal slash makes four pieces against the pattern's three, so dispatch returns
// no reply.
TEST(LocalServer, RoutesCaptureDecodedPathPieces) {
    LocalRouter router;
    router.on("GET", QStringLiteral("/items/{id}/notes"), [](const LocalRequest& r) {
        return LocalReply::envelope(r.params.value(QStringLiteral("id")));
    });
    LocalRequest request;
    request.method = "GET";
    request.path = QStringLiteral("/items/a%2Fb/notes");
    const auto reply = router.dispatch(request);
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(QJsonDocument::fromJson(reply->body).object().value(QStringLiteral("data")),
              QStringLiteral("a/b"));
    request.path = QStringLiteral("/items/a/b/notes");
    EXPECT_FALSE(router.dispatch(request).has_value());
}

TEST(LocalServer, AnswersOverHttpAndObeysFailureSwitches) {
    auto server = startLocalServer();
    QNetworkAccessManager nam;
    const QString health = server->baseUrl() + QStringLiteral("/health");

    Answer ok = get(nam, health);
    EXPECT_EQ(ok.status, 200);
    EXPECT_TRUE(
        QJsonDocument::fromJson(ok.body).object().value(QStringLiteral("success")).toBool());
    EXPECT_EQ(get(nam, server->baseUrl() + QStringLiteral("/nowhere")).status, 404);

    // Two requests use up the rule; the third reaches the route again.
    server->failures().add({.pathPrefix = QStringLiteral("/health"), .count = 2, .status = 401});
    EXPECT_EQ(get(nam, health).status, 401);
    EXPECT_EQ(get(nam, health).status, 401);
    EXPECT_EQ(get(nam, health).status, 200);

    server->failures().add({.malformedBody = true});
    const Answer broken = get(nam, health);
    QJsonParseError error{};
    QJsonDocument::fromJson(broken.body, &error);
    EXPECT_NE(error.error, QJsonParseError::NoError);

    server->failures().add({.delayMs = 300});
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(get(nam, health).status, 200);
    // The bound lies 20 ms under the delay, so a timer that fires slightly early does not fail the
    // test.
    EXPECT_GE(clock.elapsed(), 280);
    EXPECT_EQ(server->requests().last().path, QStringLiteral("/health"));
}

// A failure that skips its route stores nothing; an exact path leaves the searches
// beneath it alone; a late answer to a client that gave up goes nowhere, and the server
// keeps answering.
TEST(LocalServer, SkippedRoutesExactPathsAndLateAnswersToAbandonedRequests) {
    auto server = startLocalServer();
    QNetworkAccessManager nam;
    const QString health = server->baseUrl() + QStringLiteral("/health");

    // As a plain prefix, /heal would also catch /health. No request uses this rule up, hence the
    // clear() below.
    server->failures().add(
        {.method = "GET", .pathPrefix = QStringLiteral("/heal"), .exactPath = true});
    EXPECT_EQ(get(nam, health).status, 200);
    server->failures().clear();

    const qsizetype stored = server->store().collection(QStringLiteral("appointments")).size();
    server->failures().add({.pathPrefix = QStringLiteral("/scheduling/v3/scheduling/appointments"),
                            .skipRoute = true,
                            .exactPath = true});
    QNetworkRequest create(server->baseUrl() +
                           QStringLiteral("/scheduling/v3/scheduling/appointments"));
    create.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // Declared after nam and so destroyed before it; the manager would otherwise delete its child
    // reply first.
    std::unique_ptr<QNetworkReply> created(nam.post(create, QByteArray("{}")));
    ASSERT_TRUE(waitUntil([&] { return created->isFinished(); }));
    EXPECT_EQ(created->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 500);
    // The default of true makes a body without the success field fail here too.
    EXPECT_FALSE(
        QJsonDocument::fromJson(created->readAll()).object().value("success").toBool(true));
    EXPECT_EQ(server->store().collection(QStringLiteral("appointments")).size(), stored);

    server->failures().add({.delayMs = 200});
    const qsizetype seen = server->requests().size();
    std::unique_ptr<QNetworkReply> abandoned(nam.get(QNetworkRequest(QUrl(health))));
    // The server must have logged the request before the abort, so that the client leaves during
    // the 200 ms delay.
    ASSERT_TRUE(waitUntil([&] { return server->requests().size() > seen; }));
    abandoned->abort();
    // Outlasts the delay, so the late answer comes due while the event loop still runs.
    spinFor(400);
    EXPECT_EQ(get(nam, health).status, 200);
}

}  // namespace
