/*
 * Drives a paged customer search against the local test server and checks it through the cubit's
 * state, the recorded requests and the rows of a list model over the same cubit. The fixture seeds
 * enough matching records for two full pages before each test. Repeating a keyword asks for the
 * next page, while another keyword starts again at page one. A search gives true after a full page
 * and false after a short, empty, failed or overtaken one.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

#include "screens/settings/customer/customer_cubit.h"
#include "screens/settings/customer/customer_list_model.h"
#include "support/backend_fixture.h"
#include "support/coro_wait.h"
#include "support/model_tester.h"
#include "support/wait_until.h"

namespace {

const QString kCustomers = QStringLiteral("/services/user/v3/customers");

class CustomerCubitTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        // 100 more customers whose names hold "Page": two full pages and an empty one.
        QJsonArray& all = m_server->store().collection(QStringLiteral("customers"));
        // Ids run from page-0 to page-99 and phones from 4155510000 to 4155510099, so no two of
        // these records share either.
        for (int i = 0; i < 100; ++i) {
            all.append(
                QJsonObject{{QStringLiteral("id"), QStringLiteral("page-%1").arg(i)},
                            {QStringLiteral("firstName"), QStringLiteral("Page %1").arg(i)},
                            {QStringLiteral("phone"), QStringLiteral("41555%1").arg(10000 + i)}});
        }
        // The tester is attached before the cubit is set, so it is already in place for whatever
        // setCubit does to the rows.
        m_checked = std::make_unique<ModelTester>(&m_rows);
        m_rows.setCubit(&m_cubit);
    }
    void TearDown() override {
        // The tester was built on m_rows, so it goes before the backend is torn down.
        m_checked.reset();
        BackendFixture::TearDown();
    }
    // Copies the requests whose path is exactly the search path, in recorded order, so last() is
    // the newest search.
    QList<LocalRequest> searches() const {
        QList<LocalRequest> out;
        for (const LocalRequest& r : m_server->requests()) {
            if (r.path == kCustomers) {
                out.append(r);
            }
        }
        return out;
    }
    // Declared before m_rows and so destroyed after it: the model is given a pointer to this
    // cubit.
    CustomerCubit m_cubit;
    // The list view's rows over the holder.
    CustomerListModel m_rows;
    std::unique_ptr<ModelTester> m_checked;
};

TEST_F(CustomerCubitTest, PagesOfFiftyAppendUntilAShortPage) {
    EXPECT_TRUE(runTask(m_cubit.searchCustomer(QStringLiteral("Page"))));
    EXPECT_EQ(m_cubit.state().count(), 50);
    EXPECT_FALSE(m_cubit.state().isFinished);
    // The same keyword again means page two: the 50 rows stay and 50 more follow, so index 50 is
    // the first row of the new page.
    EXPECT_TRUE(runTask(m_cubit.searchCustomer(QStringLiteral("Page"))));
    EXPECT_EQ(m_cubit.state().count(), 100);
    EXPECT_EQ(m_cubit.state().customers.at(50).firstName, QStringLiteral("Page 50"));
    // The third page is empty: the list stays, the end is reached.
    EXPECT_FALSE(runTask(m_cubit.searchCustomer(QStringLiteral("Page"))));
    EXPECT_EQ(m_cubit.state().count(), 100);
    EXPECT_TRUE(m_cubit.state().isFinished);
    const auto sent = searches();
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(rawQuery(sent.at(2)), QStringLiteral("page=3&size=50&keyword=Page"));
}

TEST_F(CustomerCubitTest, ANewSearchEmptiesAtOnceAndSendsTheRawKeyword) {
    runTask(m_cubit.searchCustomer(QString()));
    ASSERT_GT(m_cubit.state().count(), 0);
    // The task is held, not awaited, so the state can be checked before the reply is handled.
    // Running it to the end at once would hide the moment when the old rows are gone and loading
    // is on.
    auto pending = m_cubit.searchCustomer(QStringLiteral("(512) 555-2001"));
    EXPECT_TRUE(m_cubit.state().isLoading);
    EXPECT_TRUE(m_cubit.state().customers.isEmpty());
    EXPECT_FALSE(runTask(std::move(pending)));
    // The expected query has lost the parentheses and the hyphen but keeps the space as a plus:
    // "(512) 555-2001" becomes 512+5552001.
    EXPECT_EQ(rawQuery(searches().last()), QStringLiteral("page=1&size=50&keyword=512+5552001"));
    ASSERT_EQ(m_cubit.state().count(), 1);
    EXPECT_EQ(m_cubit.state().customers.first().firstName, QStringLiteral("Isabella"));
}

TEST_F(CustomerCubitTest, AKeywordWithASpaceFindsTheFullName) {
    EXPECT_FALSE(runTask(m_cubit.searchCustomer(QStringLiteral("sophia j"))));
    EXPECT_EQ(rawQuery(searches().last()), QStringLiteral("page=1&size=50&keyword=sophia+j"));
    ASSERT_EQ(m_cubit.state().count(), 1);
    EXPECT_EQ(m_cubit.state().customers.first().lastName, QStringLiteral("Johnson"));
}

// A late answer must not touch the state that a newer search or a reset has set. Each case delays
// the first call by 300 ms, acts while it is under way, then checks both the state and that call's
// own result.
TEST_F(CustomerCubitTest, TheNewestCallWins) {
    struct Case {
        const char* what;
        bool firstIsNextPage;
        bool thenReset;
    } cases[] = {{"slow search overtaken", false, false},
                 {"next page overtaken by a search", true, false},
                 {"answer after reset", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CustomerCubit cubit;
        // With page one already loaded, the delayed call below repeats the keyword and so asks for
        // page two.
        if (c.firstIsNextPage) {
            runTask(cubit.searchCustomer(QStringLiteral("Page")));
        }
        m_server->failures().add({.pathPrefix = kCustomers, .delayMs = 300});
        bool firstDone = false;
        // Starts as true, so the last check of the loop passes only if the coroutine has stored
        // false.
        bool firstResult = true;
        // The coroutine's lambda must outlive it: a temporary one dies before it resumes.
        const auto firstBody = [&]() -> QCoro::Task<> {
            firstResult = co_await cubit.searchCustomer(QStringLiteral("Page"));
            firstDone = true;
        };
        auto first = firstBody();
        if (c.thenReset) {
            cubit.reset();
            // The state is compared only after the delayed call has ended; earlier, its answer
            // would have had no chance to spoil it.
            ASSERT_TRUE(waitUntil([&] { return firstDone; }));
            EXPECT_EQ(cubit.state(), CustomerState{});
        } else {
            EXPECT_FALSE(runTask(cubit.searchCustomer(QStringLiteral("Sophia"))));
            ASSERT_TRUE(waitUntil([&] { return firstDone; }));
            ASSERT_EQ(cubit.state().count(), 1);
            EXPECT_EQ(cubit.state().customers.first().firstName, QStringLiteral("Sophia"));
        }
        EXPECT_FALSE(firstResult);
    }
}

TEST_F(CustomerCubitTest, AFailureEndsTheListAsItStands) {
    runTask(m_cubit.searchCustomer(QStringLiteral("Page")));
    m_server->failures().add({.pathPrefix = kCustomers, .status = 500});
    // Page two fails here: the 50 rows of page one stay, and the list counts as finished.
    EXPECT_FALSE(runTask(m_cubit.searchCustomer(QStringLiteral("Page"))));
    EXPECT_EQ(m_cubit.state().count(), 50);
    EXPECT_TRUE(m_cubit.state().isFinished);
    EXPECT_FALSE(m_cubit.state().isLoading);
}

// The list's rows: a next page goes in below the shown rows, a new search replaces them.
TEST_F(CustomerCubitTest, ANextPageInsertsBelowAndANewSearchReplacesTheRows) {
    runTask(m_cubit.searchCustomer(QStringLiteral("Page")));
    ASSERT_EQ(m_rows.rowCount(), 50);
    // The spies are made after page one is in, so they count only what the later searches do.
    QSignalSpy inserted(&m_rows, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&m_rows, &QAbstractItemModel::modelReset);
    runTask(m_cubit.searchCustomer(QStringLiteral("Page")));
    ASSERT_EQ(inserted.size(), 1);
    // The signal carries parent, first row and last row, so arguments 1 and 2 give the new range,
    // 50 to 99.
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 50);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 99);
    EXPECT_EQ(reset.size(), 0);
    EXPECT_EQ(m_rows.index(50).data(CustomerListModel::NameRole), QStringLiteral("Page 50"));

    runTask(m_cubit.searchCustomer(QStringLiteral("Sophia")));
    EXPECT_EQ(m_rows.rowCount(), 1);
    EXPECT_GE(reset.size(), 1);
}

}  // namespace
