/*
 * Feeds canned JSON answers to the platform client and checks what each call makes of them. Each
 * table row holds the path to answer, the raw body and a check that makes the request itself. The
 * loop at the end queues the body first and runs the check second, so a row works only when its
 * path is the one its check calls.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include "models/base/json_reader.h"
#include "models/conversation/conversation_dto.h"
#include "platform_fixture.h"
#include "support/coro_wait.h"

namespace {

using PlatformReadings = PlatformFixture;

const QString kScheduling = QStringLiteral("/scheduling/v3/scheduling");

// How each result kind reads an answer of an unexpected shape: the paged envelope and
// the list operations are strict, the month counts lenient, absent data stays absent.
TEST_F(PlatformReadings, AnswersOfAnotherShape) {
    const auto p = platform();
    // The check is a stored function because its request must not go out before the body is
    // queued. The lambdas capture by reference, so what they use has to be declared ahead of the
    // table and outlive the loop.
    struct Case {
        const char* name;
        QString path;
        QByteArray body;
        std::function<void()> check;
    };
    // Shared by both month count rows; the range takes in the three December days that the canned
    // counts name.
    const QJsonObject countsBody{{"fromDate", "2026-12-01"}, {"toDate", "2026-12-31"}};
    const std::vector<Case> cases{
        {"a paged list given an object", kScheduling + "/products",
         R"({"success": true, "data": {}})",
         [&] { EXPECT_THROW(runTask(p->getServices()), JsonTypeError); }},
        {"a list given an object", kScheduling + "/catalogs", R"({"success": true, "data": {}})",
         [&] { EXPECT_THROW(runTask(p->getCategoryServices()), JsonTypeError); }},
        {"a list given null", kScheduling + "/appointments", R"({"success": true, "data": null})",
         [&] {
             // A null is not an error here: the call returns, the success flag is still read and
             // the list is simply absent. Only a value of the wrong type, like the object in the
             // row before, throws.
             const auto r = runTask(p->createAppointment(QJsonObject()));
             EXPECT_TRUE(r.success.value_or(false));
             EXPECT_FALSE(r.data.has_value());
         }},
        {"counts with fractions", kScheduling + "/appointments/month-counts",
         R"({"success": true, "data": {"2026-12-21": 2.0, "2026-12-22": 3.9, "2026-12-23": 0}})",
         [&] {
             // Fractions are cut off, not rounded: 3.9 reads as 3, and 2.0 as 2.
             const auto r = runTask(p->getAppointmentMonthCounts(countsBody)).data.value();
             EXPECT_EQ(r.value("2026-12-21"), 2);
             EXPECT_EQ(r.value("2026-12-22"), 3);
             EXPECT_EQ(r.value("2026-12-23"), 0);
         }},
        {"counts given a list", kScheduling + "/appointments/month-counts",
         R"({"success": true, "data": []})",
         [&] { EXPECT_TRUE(runTask(p->getAppointmentMonthCounts(countsBody)).data->isEmpty()); }},
        {"a category order given a list", kScheduling + "/catalogs/order",
         R"({"success": true, "data": []})",
         [&] { EXPECT_THROW(runTask(p->updateCategoryOrder(QJsonObject())), JsonTypeError); }},
        {"a category without products", kScheduling + "/catalogs/order",
         R"({"success": true, "data": {"id": "cat-1", "name": "Manicure"}})",
         [&] {
             // value() would throw if the whole category were missing, so this shows that only the
             // products are absent, not turned into an empty list.
             const auto r = runTask(p->updateCategoryOrder(QJsonObject())).data.value();
             EXPECT_FALSE(r.products.has_value());
         }},
        {"a paged envelope with its paging", kScheduling + "/providers/staff-1/time-off",
         R"({"success": true, "data": [{"id": "t1", "note": "x"}],
             "pagination": {"page": 2, "pageSize": 20, "totalItems": 41, "totalPages": 3.0,
                            "hasNext": false, "hasPrevious": true}})",
         [&] {
             // Pages count from zero: 41 items at 20 a page make pages 0, 1 and 2, so page 2 is
             // the last and has no next one. The 3.0 for the page total is accepted as the whole
             // number 3.
             const auto r = runTask(p->getTimeOffs(2, 20, QStringLiteral("staff-1")));
             EXPECT_EQ(r.data->first().id, QStringLiteral("t1"));
             EXPECT_EQ(r.pagination->totalPages, 3);
             EXPECT_EQ(r.pagination->hasNext, false);
         }},
        {"paging with a number for a flag", kScheduling + "/providers/staff-1/time-off",
         R"({"success": true, "data": [], "pagination": {"hasNext": 1}})",
         [&] {
             // The empty list is fine by itself; the 1 in place of true or false is what makes the
             // whole answer throw.
             EXPECT_THROW(runTask(p->getTimeOffs(0, 20, QStringLiteral("staff-1"))), JsonTypeError);
         }},
        {"an inner envelope without data", "/bff/api/v3/mobile/conversations",
         R"({"success": true, "data": {"success": false, "message": "no shop"}})",
         [&] {
             // The answer has two envelopes, one inside the other. A failure reported by the inner
             // one does not throw and does not empty the outer one, so a caller has to look at
             // both.
             const auto r = runTask(p->getConversations("2026-12-21", 50, std::nullopt, 1,
                                                        std::nullopt, std::nullopt));
             ASSERT_TRUE(r.data.has_value());
             EXPECT_EQ(r.data->success, false);
             EXPECT_EQ(r.data->message, QStringLiteral("no shop"));
             EXPECT_FALSE(r.data->data.has_value());
         }},
        {"an outer envelope without data", "/bff/api/v3/mobile/conversations/counts",
         R"({"success": true})",
         [&] { EXPECT_FALSE(runTask(p->conversationCount("2026-12-21")).data.has_value()); }},
        {"a summary without counts", "/bff/api/v3/mobile/conversations/counts",
         R"({"data": {"data": {"date": "2026-12-21"}}})",
         [&] {
             // The outer envelope has no success flag and is still read. Counts that were not sent
             // stay absent, so they can be told apart from a count of zero.
             const auto s = runTask(p->conversationCount("2026-12-21")).data->data.value();
             EXPECT_FALSE(s.total.has_value());
             EXPECT_FALSE(s.needReview.has_value());
         }},
        {"an inner envelope that is a list", "/bff/api/v3/mobile/conversations/counts",
         R"({"data": []})",
         [&] { EXPECT_THROW(runTask(p->conversationCount("2026-12-21")), JsonTypeError); }},
    };
    // The trace puts the row's name into any failure message. An ASSERT inside a check leaves only
    // that lambda, so the remaining rows still run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answerOnce(c.path, c.body);
        c.check();
    }
}

}  // namespace
