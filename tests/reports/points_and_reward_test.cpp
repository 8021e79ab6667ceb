/*
 * Opens the points and rewards settings page in a window against a test server and checks what it
 * shows, when Save is enabled and what a save does. Each test starts with openPage, which hands
 * back the page's cubit after the rules were requested. Tests then type through the window, or set
 * the cubit's texts and call onChangeListener themselves. Outcomes are read from canSave, from the
 * messages collected in m_host->succeeded and m_host->failed, and from the requests the server
 * received.
 */
#include <gtest/gtest.h>

#include <QJsonObject>
#include <QTest>

#include "screens/settings/point_and_reward/point_and_reward_cubit.h"
#include "support/settings_page_fixture.h"
#include "support/wait_until.h"

namespace {

const QString kPoints = QStringLiteral("/services/tenant/v3/shop/points/");
const QString kRewards = QStringLiteral("/services/tenant/v3/shop/rewards/");

class PointsAndReward : public SettingsPageFixture {
protected:
    PointAndRewardCubit* openPage() {
        open(QStringLiteral("/pointsAndReward"));
        auto* cubit = holder<PointAndRewardCubit>();
        // A request on record does not mean its answer was applied, and an idle cubit may not have
        // begun to load, so the wait asks for both. A helper that returns a value cannot use
        // ASSERT_TRUE, so after a timeout the test still goes on with this cubit.
        EXPECT_TRUE(waitUntil([&] { return cubit->state().isLoading == false && loadedOnce(); }));
        return cubit;
    }
    bool loadedOnce() const { return !requestsTo("GET", kRewards).isEmpty(); }
    QString shopId() const { return serverShop().value(QStringLiteral("id")).toString(); }
    // Looks the cubit up again on each call, so it also follows a page that was closed and
    // reopened.
    bool saveEnabled() const { return holder<PointAndRewardCubit>()->state().canSave; }
    // Taps the field (selecting its text) and types over it.
    void typeInto(const QString& field, const QString& text) {
        QQuickItem* input = item(field + QStringLiteral("Input"));
        clickItem(input);
        QTest::keyClick(m_window, Qt::Key_A, Qt::ControlModifier);
        typeText(text);
        // The condition is never true, so this is a plain pause that lets the typed keys take
        // effect before the caller checks the state. The wait is bound to fail, hence the ignored
        // result.
        waitUntil([] { return false; }, 30);
    }
};

TEST_F(PointsAndReward, ShowsTheRulesAndSaveFollowsTheTypedValues) {
    PointAndRewardCubit* cubit = openPage();
    EXPECT_EQ(cubit->cashRatio()->text(), QStringLiteral("1"));
    EXPECT_EQ(cubit->cardRatio()->text(), QStringLiteral("1"));
    EXPECT_EQ(cubit->rewardPoints()->text(), QStringLiteral("100"));
    EXPECT_EQ(cubit->rewardAmount()->text(), QStringLiteral("$5"));
    EXPECT_FALSE(saveEnabled());

    typeInto(QStringLiteral("cashRatioField"), QStringLiteral("3"));
    EXPECT_TRUE(saveEnabled());
    // Typing the loaded value back turns Save off again: canSave compares with the loaded rules
    // and does not merely remember that something was edited.
    typeInto(QStringLiteral("cashRatioField"), QStringLiteral("1"));
    EXPECT_FALSE(saveEnabled());
    typeInto(QStringLiteral("rewardAmountField"), QStringLiteral("1500"));
    EXPECT_EQ(cubit->rewardAmount()->text(), QStringLiteral("$1,500"));
    EXPECT_TRUE(saveEnabled());
    capture(QStringLiteral("reports_points_and_reward"));

    // Typed values against the loaded rules (1, 1, 100 points, $5): numbers compare.
    struct Case {
        const char* cash;
        const char* amount;
        bool canSave;
    };
    // "1.0" equals the loaded 1 and "5" equals "$5", so neither counts as a change. "abc" and "-1"
    // do not read as 1, and 50 differs from 5, so those rows enable Save.
    for (const Case& c : {Case{"1.0", "$5", false}, Case{"abc", "$5", true}, Case{"-1", "$5", true},
                          Case{"1", "$50", true}, Case{"1", "5", false}}) {
        SCOPED_TRACE(c.cash);
        cubit->cashRatio()->setText(QString::fromLatin1(c.cash));
        cubit->rewardAmount()->setText(QString::fromLatin1(c.amount));
        cubit->onChangeListener();
        EXPECT_EQ(saveEnabled(), c.canSave);
    }
    EXPECT_EQ(PointAndRewardCubit::pointsValue(QStringLiteral("-4")), 0);
    EXPECT_EQ(PointAndRewardCubit::pointsValue(QStringLiteral("2.5")), 2.5);
    EXPECT_EQ(PointAndRewardCubit::amountValue(QStringLiteral("$1,500")), 1500);
    EXPECT_EQ(PointAndRewardCubit::amountValue(QString()), 0);
}

TEST_F(PointsAndReward, WithoutALoadedRuleTheFirstEditEnablesSave) {
    // Must be in place before the page opens, because opening sends the GET. Just the points
    // request gets the 500; the rewards rule still loads, which is why the ratio is empty while
    // the reward shows 100.
    m_server->failures().add(FailureRule{"GET", kPoints, 1, 500, 0, false, {}});
    PointAndRewardCubit* cubit = openPage();
    EXPECT_TRUE(cubit->cashRatio()->text().isEmpty());
    EXPECT_EQ(cubit->rewardPoints()->text(), QStringLiteral("100"));
    // No text was changed here: with no loaded ratios to compare against, running the listener is
    // enough to enable Save.
    cubit->onChangeListener();
    EXPECT_TRUE(saveEnabled());
}

TEST_F(PointsAndReward, SaveSendsBothRulesAndReportsTheOutcome) {
    PointAndRewardCubit* cubit = openPage();
    // A negative ratio is sent as 0; the amount as whole dollars.
    cubit->cashRatio()->setText(QStringLiteral("-5"));
    cubit->cardRatio()->setText(QStringLiteral("2"));
    cubit->rewardPoints()->setText(QStringLiteral("250"));
    cubit->rewardAmount()->setText(QStringLiteral("$1,500"));
    cubit->onChangeListener();
    ASSERT_TRUE(click(QStringLiteral("pointsAndRewardSave")));
    // The save finishes asynchronously. Asserting here also keeps last() from being called on an
    // empty list.
    ASSERT_TRUE(waitUntil([&] { return !m_host->succeeded.isEmpty(); }));
    EXPECT_EQ(m_host->succeeded.last(), PointAndRewardCubit::kSaved);
    EXPECT_TRUE(saveEnabled());  // stays on after a save

    // A reload shows what was saved.
    closePage();
    PointAndRewardCubit* reloaded = openPage();
    // The -5 was stored as 0, and a ratio of 0 is shown as an empty field rather than "0".
    EXPECT_TRUE(reloaded->cashRatio()->text().isEmpty());
    EXPECT_EQ(reloaded->cardRatio()->text(), QStringLiteral("2"));
    EXPECT_EQ(reloaded->rewardPoints()->text(), QStringLiteral("250"));
    EXPECT_EQ(reloaded->rewardAmount()->text(), QStringLiteral("$1,500"));

    // One rule refused, then a request that fails: the red toast each time.
    reloaded->cashRatio()->setText(QStringLiteral("7"));
    reloaded->onChangeListener();
    // Just the rewards PUT is made to fail, so one failing request of the two is enough for
    // kSaveFailed.
    for (const int status : {422, 500}) {
        SCOPED_TRACE(status);
        m_server->failures().add(FailureRule{"PUT", kRewards, 1, status, 0, false, {}});
        // Messages pile up in the list, so the wait looks for growth; otherwise last() could
        // return the message of the previous round.
        const qsizetype before = m_host->failed.size();
        ASSERT_TRUE(click(QStringLiteral("pointsAndRewardSave")));
        ASSERT_TRUE(waitUntil([&] { return m_host->failed.size() > before; }));
        EXPECT_EQ(m_host->failed.last(), PointAndRewardCubit::kSaveFailed);
    }
}

// A reward of no points (an empty "Points" field) or no dollars is refused with a message:
// such a rule would give every customer the discount for nothing.
TEST_F(PointsAndReward, AnEmptyOrZeroRewardIsNotSaved) {
    PointAndRewardCubit* cubit = openPage();
    struct Case {
        const char* points;
        const char* amount;
    };
    // Each row spoils one half of the reward and leaves the other valid, so points and amount are
    // both shown to be checked.
    for (const Case& c : {Case{"", "$5"}, Case{"0", "$5"}, Case{"100", ""}, Case{"100", "$0"}}) {
        SCOPED_TRACE(std::string(c.points) + " " + c.amount);
        cubit->rewardPoints()->setText(QString::fromLatin1(c.points));
        cubit->rewardAmount()->setText(QString::fromLatin1(c.amount));
        cubit->onChangeListener();
        const qsizetype before = m_host->failed.size();
        ASSERT_TRUE(click(QStringLiteral("pointsAndRewardSave")));
        ASSERT_TRUE(waitUntil([&] { return m_host->failed.size() > before; }));
        EXPECT_EQ(m_host->failed.last(), PointAndRewardCubit::kRewardIncomplete);
    }
    // Checked after the four attempts: an incomplete reward holds back the points rule as well, so
    // nothing is half saved.
    EXPECT_TRUE(requestsTo("PUT", kRewards).isEmpty());
    EXPECT_TRUE(requestsTo("PUT", kPoints).isEmpty());
}

}  // namespace
