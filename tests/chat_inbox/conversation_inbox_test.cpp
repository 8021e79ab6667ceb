/*
 * Tests the conversation inbox, first through ConversationCubit alone and at the end through the
 * tab that shows it. The application clock is fixed to one day, and conversations dated to that
 * day are put straight into the local server's store before a cubit is made, because the cubit
 * begins loading when it is constructed. Each test then waits for the state to settle and compares
 * the cubit's state with the rows of its list model. Filters and day steps start new loads, and
 * chat events on the shared event bus change the list without one.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QTimeZone>

#include "core/events/chat_events.h"
#include "core/events/event_bus.h"
#include "screens/chat_ai/conversation_cubit.h"
#include "support/coro_wait.h"
#include "support/model_tester.h"
#include "support/qml_finder.h"
#include "support/settings_page_fixture.h"
#include "support/wait_until.h"
#include "utils/app_clock.h"

namespace {

// The day that the fixed clock calls "Today". The day before it is expected as 2026-03-09.
const QDate kDay(2026, 3, 10);

// The clock source is shared by the whole program, so it is set after the base fixture is ready
// and cleared again before that fixture is torn down. A source left in place would pin the date
// for later tests.
class ConversationInboxTest : public SettingsPageFixture {
protected:
    void SetUp() override {
        SettingsPageFixture::SetUp();
        AppClock::setSource([] { return QDateTime(kDay, QTime(9, 0)); });
    }
    void TearDown() override {
        AppClock::setSource({});
        SettingsPageFixture::TearDown();
    }
    // Adds n conversations whose last message is at noon of the day in the shop's zone.
    void addDay(int n, const QString& idPrefix = QStringLiteral("+1512555"),
                const QString& status = QStringLiteral("AI_HANDLES")) {
        QJsonArray& all = m_server->store().collection(QStringLiteral("conversations"));
        // Each conversation is a minute older than the one before. Starting at noon keeps them
        // inside the day: the last of 50 is at 11:11.
        const QDateTime noon(kDay, QTime(12, 0), m_server->store().shopZone());
        for (int i = 0; i < n; ++i) {
            // Gives ids of twelve characters, such as +15125551000, long enough to be opened. The
            // conversation id comes from the status and the index instead, so two calls with the
            // same status need the collection emptied in between.
            const QString id = idPrefix + QString::number(1000 + i);
            all.append(
                QJsonObject{{"conversationId", QStringLiteral("day-%1-%2").arg(status).arg(i)},
                            {"identityType", "PHONE"},
                            {"customerId", id},
                            {"customerName", QStringLiteral("Guest %1").arg(i)},
                            {"mode", "CHAT"},
                            {"channel", "SMS"},
                            {"isRead", i % 2 == 0},
                            {"aiStatus", status},
                            {"summary", "Asked for a time"},
                            {"lastMessage", "Thanks"},
                            {"lastMessageAt", noon.addSecs(-i * 60).toUTC().toString(Qt::ISODate)},
                            {"timestamp", noon.addSecs(-i * 60).toSecsSinceEpoch()}});
        }
    }
    // Counts only paths that end in the collection name, which leaves out other GET requests made
    // by the application.
    int inboxRequests() const {
        int n = 0;
        for (const auto& r : requestsTo("GET", QString())) {
            n += r.path.endsWith("/conversations") ? 1 : 0;
        }
        return n;
    }
    // Says only that a load has been dealt with, not which one. After a change of filter the tests
    // therefore check the expected count along with it.
    static bool settled(const ConversationCubit& c) { return !c.state().initial; }
};

TEST_F(ConversationInboxTest, PagesOfFiftyAskForMoreAndFortyNineEnd) {
    addDay(50);
    ConversationCubit cubit;
    // Declared after the cubit, so it is destroyed first and never outlives the model it watches.
    const ModelTester checked(cubit.list());
    ASSERT_TRUE(waitUntil([&] { return settled(cubit); }));
    EXPECT_EQ(cubit.state().count(), 50);
    // A full page can't tell whether more follows, so the list stays unfinished until page 2 comes
    // back empty. With 49 conversations the first page is already short, and no second request is
    // needed to know the end.
    EXPECT_FALSE(cubit.state().isFinished);
    EXPECT_EQ(cubit.list()->rowCount(), 50);
    EXPECT_FALSE(runTask(cubit.getConversations()));
    EXPECT_EQ(cubit.state().count(), 50);
    EXPECT_TRUE(cubit.state().isFinished);
    EXPECT_EQ(requestsTo("GET", QString()).last().query.queryItemValue("page"), "2");

    m_server->store().collection(QStringLiteral("conversations")) = QJsonArray{};
    addDay(49);
    // Passing true starts again from the first page and replaces the rows: 49 are left, where
    // adding to the old ones would give 99.
    EXPECT_FALSE(runTask(cubit.getConversations(true)));
    EXPECT_TRUE(cubit.state().isFinished);
    EXPECT_EQ(cubit.list()->rowCount(), 49);
}

TEST_F(ConversationInboxTest, FilterTogglesAndClearAndDaySteps) {
    addDay(3);
    addDay(2, QStringLiteral("+1737555"), QStringLiteral("NEED_REVIEW"));
    ConversationCubit cubit;
    const ModelTester checked(cubit.list());
    ASSERT_TRUE(waitUntil([&] { return settled(cubit); }));
    EXPECT_EQ(cubit.state().count(), 5);
    EXPECT_EQ(cubit.state().needReview(), 2);
    EXPECT_EQ(cubit.dateText(), "Today");

    cubit.onSetStatus(static_cast<int>(ConversationStatus::NEED_REVIEW));
    ASSERT_TRUE(waitUntil([&] { return settled(cubit) && cubit.state().count() == 2; }));
    EXPECT_EQ(requestsTo("GET", QString()).last().query.queryItemValue("status"), "NEED_REVIEW");
    // Choosing the active status a second time switches the filter off, so all five conversations
    // return and no status is left set.
    cubit.onSetStatus(static_cast<int>(ConversationStatus::NEED_REVIEW));
    ASSERT_TRUE(waitUntil([&] { return settled(cubit) && cubit.state().count() == 5; }));
    EXPECT_EQ(cubit.state().statusFilter, std::nullopt);
    cubit.onSetStatus(static_cast<int>(ConversationStatus::AI_HANDLES));
    // Clears the filter while the load for AI_HANDLES may still be under way. That status alone
    // would show three conversations, so a count of five proves that the clearing won.
    cubit.onClearSearchAndFilter();
    ASSERT_TRUE(waitUntil([&] { return settled(cubit) && cubit.state().count() == 5; }));
    EXPECT_EQ(cubit.state().statusFilter, std::nullopt);

    cubit.previousDay();
    // The date text changes at once, before the answer for that day has come. Only the count below
    // has to wait.
    EXPECT_EQ(cubit.dateText(), "2026-03-09");
    ASSERT_TRUE(waitUntil([&] { return settled(cubit); }));
    EXPECT_EQ(cubit.state().count(), 0);
    cubit.nextDay();
    EXPECT_EQ(cubit.dateText(), "Today");
}

TEST_F(ConversationInboxTest, DayStepsAreCalendarDaysAcrossADaylightSavingChange) {
    // A device in New York: 8 March 2026 has 23 hours there.
    ConversationCubit cubit;
    // Half past midnight is chosen because a step of 24 hours would fail here: it leads back to
    // 23:30 on 7 March and skips the 8th, which is an hour short.
    const QDateTime late(QDate(2026, 3, 9), QTime(0, 30), QTimeZone("America/New_York"));
    cubit.onChangeDate(late);
    cubit.previousDay();
    EXPECT_EQ(cubit.state().date.date(), QDate(2026, 3, 8));
    cubit.previousDay();
    EXPECT_EQ(cubit.state().date.date(), QDate(2026, 3, 7));
    cubit.nextDay();
    cubit.nextDay();
    EXPECT_EQ(cubit.state().date.date(), QDate(2026, 3, 9));
}

TEST_F(ConversationInboxTest, ALateAnswerAfterARefreshIsDropped) {
    addDay(3);
    addDay(2, QStringLiteral("+1737555"), QStringLiteral("NEED_REVIEW"));
    m_server->failures().add({.method = "GET",
                              .pathPrefix = "/bff/api/v3/mobile/conversations",
                              .count = 1,
                              .delayMs = 400});
    ConversationCubit cubit;  // its first page waits 400 ms
    const ModelTester checked(cubit.list());
    // The filter changes while the first, unfiltered answer is still held back, so the newer
    // request is answered before the older one.
    cubit.onSetStatus(static_cast<int>(ConversationStatus::NEED_REVIEW));
    ASSERT_TRUE(waitUntil([&] { return inboxRequests() >= 2 && settled(cubit); }));
    // Longer than the delay of 400 ms, so the late answer has arrived by now. If it were accepted,
    // the list would no longer hold just the two filtered conversations.
    spinFor(600);
    EXPECT_EQ(cubit.state().count(), 2);
    EXPECT_EQ(cubit.list()->rowCount(), 2);
}

TEST_F(ConversationInboxTest, SentMessagesUpsertAndTheTenCharacterRule) {
    addDay(2);
    ConversationCubit cubit;
    const ModelTester checked(cubit.list());
    ASSERT_TRUE(waitUntil([&] { return settled(cubit) && cubit.state().count() == 2; }));
    // A copy with the id of a listed conversation: the event has to update that row where it
    // stands, without adding one or moving it.
    ConversationDto known = cubit.state().conversations[1];
    known.lastMessage = QStringLiteral("Hi");
    EventBusManager::eventBus().fire(SendMessage{known});
    ASSERT_TRUE(waitUntil([&] { return cubit.state().conversations[1].lastMessage == "Hi"; }));
    // This id isn't in the list, so the conversation is put in front of the others and the count
    // grows to three.
    ConversationDto other;
    other.conversationId = QStringLiteral("elsewhere");
    other.customerId = QStringLiteral("+1999888777");  // 12 characters
    other.customerName = QStringLiteral("New Guest");
    EventBusManager::eventBus().fire(SendMessage{other});
    ASSERT_TRUE(waitUntil([&] { return cubit.state().count() == 3; }));
    EXPECT_EQ(cubit.state().conversations[0].conversationId, "elsewhere");
    EXPECT_EQ(cubit.list()->data(cubit.list()->index(0), ConversationListModel::NameRole),
              "New Guest");

    ConversationDto shortId;
    shortId.conversationId = QStringLiteral("short");
    // Nine characters, one below the limit. The conversation is still listed, and the refusal
    // comes only when it is opened.
    shortId.customerId = QStringLiteral("123456789");
    EventBusManager::eventBus().fire(SendMessage{shortId});
    ASSERT_TRUE(waitUntil([&] { return cubit.state().count() == 4; }));
    cubit.openConversation(0);
    EXPECT_EQ(m_host->failed, QStringList{"Cannot send message to the customer"});

    // Ten characters or more: read locally and on the service, also when already read.
    cubit.openConversation(2);  // the first seeded guest, read already
    EXPECT_EQ(cubit.state().conversations[2].isRead, true);
    ASSERT_TRUE(waitUntil([&] { return !requestsTo("PATCH", QString()).isEmpty(); }));
    // The customer id begins with a plus sign, which may be percent-encoded in the query. It is
    // fully decoded before the comparison.
    EXPECT_EQ(requestsTo("PATCH", QString())
                  .last()
                  .query.queryItemValue("identityId", QUrl::FullyDecoded),
              cubit.state().conversations[2].customerId.value());
}

TEST_F(ConversationInboxTest, TheTabFiltersClearsAndStepsDays) {
    addDay(4);
    addDay(2, QStringLiteral("+1737555"), QStringLiteral("NEED_REVIEW"));
    load(QSize(390, 844));
    QQuickItem* page = open(QStringLiteral("/settings"));  // any window content
    ASSERT_NE(page, nullptr);
    closePage();
    QQuickItem* tab =
        placeFile(QUrl(QStringLiteral("qrc:/qt/qml/Plumeo/screens/chat_ai/Conversations.qml")));
    ASSERT_NE(tab, nullptr);
    // The tab makes its own cubit, so it is looked up among the tab's children. The waits below
    // can then follow its state and not only the drawing.
    auto* cubit = tab->findChild<ConversationCubit*>();
    ASSERT_TRUE(waitUntil([&] { return settled(*cubit) && cubit->state().count() == 6; }));
    capture("chat_inbox_phone");
    // This tile stands for NEED_REVIEW: two of the six seeded conversations remain after the tap.
    ASSERT_TRUE(click("statusTile2"));
    ASSERT_TRUE(waitUntil([&] { return settled(*cubit) && cubit->state().count() == 2; }));
    ASSERT_NE(visibleItem("clearFilter"), nullptr);
    capture("chat_inbox_phone_filtered");
    ASSERT_TRUE(click("clearFilter"));
    ASSERT_TRUE(waitUntil([&] { return settled(*cubit) && cubit->state().count() == 6; }));
    // The clear button is shown only while a filter is set, so it has to be gone once all six are
    // back.
    EXPECT_EQ(visibleItem("clearFilter"), nullptr);
    ASSERT_TRUE(click("previousDay"));
    ASSERT_TRUE(waitUntil([&] { return settled(*cubit); }));
    EXPECT_EQ(item("dateText")->property("text").toString(), "2026-03-09");
    // Nothing was seeded for the day before, so the notice for an empty day has to take the place
    // of the rows.
    EXPECT_NE(visibleItem("noConversations"), nullptr);
    capture("chat_inbox_phone_empty");
    ASSERT_TRUE(click("nextDay"));
    EXPECT_EQ(item("dateText")->property("text").toString(), "Today");
}

}  // namespace
