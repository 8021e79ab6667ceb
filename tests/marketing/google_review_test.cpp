/*
 * Checks the Google review list from the cubit up to the page: rating texts, paging by token,
 * replies, and how a failed request leaves the state. The cubit tests await each call with runTask
 * and then read rows(), so results do not depend on timing. The page test instead scrolls and
 * clicks, and waits for the list to change. Both rely on the demo shop's twelve reviews, which
 * arrive as a page of ten and a page of two.
 */
#include <gtest/gtest.h>

#include <QJsonObject>
#include <QTest>

#include "constants/data_constants.h"
#include "routes/app_navigator.h"
#include "screens/google_review/google_review_cubit.h"
#include "support/backend_fixture.h"
#include "support/coro_wait.h"
#include "support/qml_finder.h"
#include "support/running_app_fixture.h"
#include "support/wait_until.h"

namespace {

const QString kPage = QStringLiteral("/api/v3/apps-center/get-reviews");

// The fraction is the rating over five, held within 0 and 1: 3.5 gives 0.7, -1 gives 0 and 7 gives
// 1. The count text keeps its plural even for one review.
TEST(RatingSummary, FractionRoundingAndPluralCount) {
    EXPECT_DOUBLE_EQ(GoogleReviewCubit::starFraction(3.5), 0.7);
    EXPECT_DOUBLE_EQ(GoogleReviewCubit::starFraction(-1), 0.0);
    EXPECT_DOUBLE_EQ(GoogleReviewCubit::starFraction(7), 1.0);
    EXPECT_EQ(GoogleReviewCubit::countText(1), QStringLiteral("(1 reviews)"));
}

class GoogleReviewTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        prefs()->setString(QStringLiteral("shopId"), QStringLiteral("shop-demo-1"));
    }
    // Compares the path without its query, so pages with different tokens all count, and so do
    // requests answered with a failure.
    int pageRequests() const {
        int n = 0;
        for (const LocalRequest& r : m_server->requests()) {
            n += r.path == kPage ? 1 : 0;
        }
        return n;
    }
};

TEST_F(GoogleReviewTest, PagesByTokenToTheEndAndAFailedPageIsAskedAgain) {
    GoogleReviewCubit cubit;
    runTask(cubit.getReviews());
    EXPECT_EQ(cubit.rows().size(), 10);
    // The total for the shop, already 12 while ten rows are loaded.
    EXPECT_EQ(cubit.count(), 12);
    m_server->failures().add({.method = "GET", .pathPrefix = kPage, .status = 500});
    runTask(cubit.getReviews());  // failed: the token stays
    EXPECT_FALSE(cubit.atEnd());
    runTask(cubit.getReviews());
    EXPECT_EQ(cubit.rows().size(), 12);
    EXPECT_TRUE(cubit.atEnd());
    // The repeated request carries the token that came with the first page; had the failure
    // dropped it, the list would have started over.
    EXPECT_EQ(m_server->requests().last().query.queryItemValue(QStringLiteral("pageToken")),
              QStringLiteral("p10"));
    runTask(cubit.getReviews());
    cubit.onScrolled(1000, 500, 1200);
    // The first page, the failed one and its repeat.
    EXPECT_EQ(pageRequests(), 3);  // nothing after the end
    EXPECT_EQ(cubit.averageText(), QString::number(cubit.average(), 'f', 1));
}

TEST_F(GoogleReviewTest, RepliesLandOnTheirOwnReviewsAndAFailedDeleteKeepsTheReply) {
    GoogleReviewCubit cubit;
    runTask(cubit.getReviews());
    // Two rows that are not neighbours show that a reply goes to the row opened last, not to a
    // fixed one.
    for (int index : {0, 3}) {
        cubit.openReply(index);
        runTask(cubit.submitReply(QStringLiteral("Thanks %1").arg(index)));
        cubit.cancelReply();
    }
    const QVariantList rows = cubit.rows();
    EXPECT_EQ(rows.at(0).toMap().value(QStringLiteral("reply")), QStringLiteral("Thanks 0"));
    EXPECT_EQ(rows.at(3).toMap().value(QStringLiteral("reply")), QStringLiteral("Thanks 3"));
    EXPECT_TRUE(rows.at(3).toMap().value(QStringLiteral("hasReply")).toBool());

    m_server->failures().add({.method = "POST",
                              .pathPrefix = QStringLiteral("/api/v3/apps-center/delete-reply"),
                              .status = 500});
    runTask(cubit.deleteReply(3));
    // Reads rows() afresh, because the list copied above does not follow later changes. The rule
    // fails one delete, so the next call goes through.
    EXPECT_TRUE(cubit.rows().at(3).toMap().value(QStringLiteral("hasReply")).toBool());
    runTask(cubit.deleteReply(3));
    EXPECT_FALSE(cubit.rows().at(3).toMap().value(QStringLiteral("hasReply")).toBool());
    EXPECT_TRUE(cubit.rows().at(0).toMap().value(QStringLiteral("hasReply")).toBool());
}

class GoogleReviewView : public CustomerApp {};

TEST_F(GoogleReviewView, ScrollToTheEndThenReplyFromTheReplyPage) {
    start(QStringLiteral("Admin"), QSize(390, 844));
    openShell();
    ShopMetadataModel metadata;
    metadata.googleReviewAtSignedUp = QJsonObject{{QStringLiteral("id"), 1}};
    // shopData is shared by the whole process, so it is filled before the page that may read it
    // opens.
    DataConstants::shopData.metadata = metadata;
    navigator().pushNamed(QStringLiteral("/googleReview"));
    QQuickItem* list = waitItem(QStringLiteral("googleReviewList"));
    ASSERT_NE(list, nullptr);
    // The first page must be in place, or there would be no end to scroll to. Reaching the end is
    // what loads the other two rows.
    ASSERT_TRUE(waitUntil([&] { return list->property("count").toInt() == 10; }));
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    ASSERT_TRUE(waitUntil([&] { return list->property("count").toInt() == 12; }));
    savePng(QStringLiteral("google_reviews"));

    // The first review without a reply.
    QObject* holder = navigator().currentPage()->holder();
    const QVariantList rows = holder->property("rows").toList();
    int open = 0;
    while (open < rows.size() && rows.at(open).toMap().value(QStringLiteral("hasReply")).toBool()) {
        ++open;
    }
    // Stops the test if each review already has a reply, since open would then point past the
    // list.
    ASSERT_LT(open, rows.size());
    // A ListView creates delegates only near the visible part, so the row has to be scrolled in
    // before its button can be found.
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, open),
                              Q_ARG(int, 1 /* ListView.Beginning */));
    ASSERT_TRUE(click(QStringLiteral("reviewReplyButton%1").arg(open)));
    ASSERT_EQ(navigator().currentRouteName(), QStringLiteral("/createAReview"));
    ASSERT_TRUE(click(QStringLiteral("replySubmit")));  // empty: warned only
    EXPECT_EQ(failedToasts(), QStringList{QStringLiteral("Please enter the message")});
    ASSERT_TRUE(click(QStringLiteral("replyField")));
    for (const QChar key : QStringLiteral("Thank you")) {
        QTest::keyClick(&window(), key.toLatin1());
    }
    savePng(QStringLiteral("google_review_reply"));
    ASSERT_TRUE(click(QStringLiteral("replySubmit")));
    ASSERT_TRUE(waitUntil(
        [&] { return navigator().currentRouteName() == QStringLiteral("/googleReview"); }));
    // The same index as before: the reply appears in place, without reordering the list.
    QQuickItem* row = waitItem(QStringLiteral("reviewItem%1").arg(open));
    ASSERT_NE(row, nullptr);
    QQuickItem* reply = findItem(row, QStringLiteral("reviewReplyText"));
    ASSERT_NE(reply, nullptr);
    EXPECT_TRUE(reply->isVisible());
    EXPECT_EQ(reply->property("text").toString(), QStringLiteral("Thank you"));
}

}  // namespace
