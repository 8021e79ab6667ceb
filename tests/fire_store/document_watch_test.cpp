/*
 * Exercises the document client against a local server: value conversion, filtered queries,
 * anonymous sign-in and the polling watch. Tests write straight into the server's store and read
 * back through the client, so each result has made the full trip. Sign-in has to come before a
 * query or a watch. Tasks are run to completion with runTask, while watch results arrive as
 * signals and are awaited or counted.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

#include "core/realtime/document_database.h"
#include "core/realtime/document_value.h"
#include "routes/document_routes.h"
#include "support/coro_wait.h"
#include "support/local_server_fixture.h"
#include "support/wait_until.h"

namespace {

using namespace std::chrono_literals;

// Documents and sign-in share one base address, so a single local server answers both.
CloudOptions optionsFor(const LocalServer& server) {
    CloudOptions o;
    o.apiKey = QStringLiteral("local");
    o.projectId = QStringLiteral("plumeo-local");
    o.databaseUrl = server.baseUrl();
    o.authUrl = server.baseUrl();
    return o;
}

// Selects the documents of one shop by clientId, with since as the lower bound on lastUpdatedAt.
DocumentQuery shopQuery(const QString& shopId, qint64 since) {
    return {QStringLiteral("prod-appointment"), QStringLiteral("clientId"), shopId,
            QStringLiteral("lastUpdatedAt"), since};
}

TEST(DocumentValue, RoundTripsPlainJson) {
    const QJsonObject plain{
        {QStringLiteral("id"), QStringLiteral("g1")},
        {QStringLiteral("lastUpdatedAt"), 1766300000123.0},
        {QStringLiteral("ratio"), 0.25},
        {QStringLiteral("isReminderSMS"), true},
        {QStringLiteral("items"), QJsonArray{QJsonObject{{QStringLiteral("id"), 7}}}},
        {QStringLiteral("note"), QJsonValue::Null}};
    const QJsonObject typed = document_value::plainToFields(plain);
    // Whole numbers travel as decimal strings in the typed form, so 1766300000123 arrives as text
    // and must turn back into the same number.
    EXPECT_EQ(typed.value(QStringLiteral("lastUpdatedAt"))
                  .toObject()
                  .value(QStringLiteral("integerValue")),
              QStringLiteral("1766300000123"));
    EXPECT_EQ(document_value::fieldsToPlain(typed), plain);
}

TEST(DocumentDatabase, QueriesFilterAndOrderLikeTheWatchNeeds) {
    auto server = startLocalServer();
    const auto put = [&server](const char* id, const char* shop, double at) {
        writeDocument(server->store(), QStringLiteral("prod-appointment"), QString::fromLatin1(id),
                      {{QStringLiteral("id"), QString::fromLatin1(id)},
                       {QStringLiteral("clientId"), QString::fromLatin1(shop)},
                       {QStringLiteral("lastUpdatedAt"), at}});
    };
    // The later document is written first, so the expected order can only come from the query.
    // With a bound of 150, the one stamped 100 drops out, and shop-2 is filtered despite its newer
    // stamp.
    put("late", "shop-1", 300);
    put("early", "shop-1", 200);
    put("before-start", "shop-1", 100);
    put("other-shop", "shop-2", 400);

    DocumentDatabase db(optionsFor(*server));
    // Not signed in yet, so the same query that succeeds below has to throw.
    EXPECT_THROW(runTask(db.runQuery(shopQuery(QStringLiteral("shop-1"), 150))),
                 DocumentDatabaseError);
    runTask(db.signInAnonymously());
    ASSERT_TRUE(db.isSignedIn());
    const DocumentResultSet set = runTask(db.runQuery(shopQuery(QStringLiteral("shop-1"), 150)));
    ASSERT_EQ(set.size(), 2);
    EXPECT_EQ(set[0].field(QStringLiteral("id")), QStringLiteral("early"));
    EXPECT_EQ(set[1].field(QStringLiteral("id")), QStringLiteral("late"));
    // The documents were written without items, and reading an absent field throws rather than
    // giving an empty value.
    EXPECT_THROW(set[0].field(QStringLiteral("items")), DocumentDatabaseError);
}

TEST(QueryWatch, ReportsChangedResultSetsUntilCancelled) {
    auto server = startLocalServer();
    DocumentDatabase db(optionsFor(*server));
    runTask(db.signInAnonymously());
    auto watch = db.watch(shopQuery(QStringLiteral("shop-1"), 0), 50ms);
    // The spy is attached before the start so that a result reported during it would be counted.
    QSignalSpy sets(watch.get(), &QueryWatch::resultSet);
    runTask(watch->start());
    EXPECT_EQ(sets.count(), 0);  // nothing matches yet

    writeDocument(server->store(), QStringLiteral("prod-appointment"), QStringLiteral("g1"),
                  {{QStringLiteral("clientId"), QStringLiteral("shop-1")},
                   {QStringLiteral("lastUpdatedAt"), 10.0}});
    ASSERT_TRUE(waitUntil([&] { return sets.count() > 0; }, 2000));
    EXPECT_EQ(sets.last().first().value<DocumentResultSet>().size(), 1);

    // The same set again is not reported twice.
    spinFor(200);
    // At a 50 ms interval, 200 ms leaves room for several more polls of the unchanged set.
    EXPECT_EQ(sets.count(), 1);

    watch->cancel();
    // A poll after the cancel would find two documents and raise the count to 2.
    writeDocument(server->store(), QStringLiteral("prod-appointment"), QStringLiteral("g2"),
                  {{QStringLiteral("clientId"), QStringLiteral("shop-1")},
                   {QStringLiteral("lastUpdatedAt"), 20.0}});
    spinFor(200);
    EXPECT_EQ(sets.count(), 1);
}

TEST(DocumentDatabase, SignInFailsWithoutOptionsOrWhenRefused) {
    DocumentDatabase unset(CloudOptions{});
    EXPECT_THROW(runTask(unset.signInAnonymously()), DocumentDatabaseError);

    auto server = startLocalServer();
    // Makes requests under the sign-in path answer with status 500, which must surface as an
    // exception and leave the client signed out.
    server->failures().add({.pathPrefix = QStringLiteral("/v1/accounts"), .status = 500});
    DocumentDatabase db(optionsFor(*server));
    EXPECT_THROW(runTask(db.signInAnonymously()), DocumentDatabaseError);
    EXPECT_FALSE(db.isSignedIn());
}

}  // namespace
