/*
 * Checks the state holders behind campaign marketing: the campaign list, the filter, the text
 * fields, the send time and the outline of the speech bubble. The list loads with a delay, and the
 * text fields talk to the rest of the screen through the shared event bus, so those tests wait for
 * results. The filter, the send time and the outline answer at once and are read back directly
 * after each call.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "core/events/event_bus.h"
#include "core/events/ui_events.h"
#include "screens/settings/campaign_marketing/campaign_info_cubit.h"
#include "screens/settings/campaign_marketing/campaign_list_cubit.h"
#include "screens/settings/campaign_marketing/campaign_review_cubit.h"
#include "screens/settings/campaign_marketing/filter_campaign_cubit.h"
#include "screens/settings/campaign_marketing/speech_bubble_path.h"
#include "support/wait_until.h"

namespace {

using namespace std::chrono_literals;

// A campaign without a name gives an empty string, so the result keeps one entry per campaign, in
// list order.
QStringList names(const CampaignListCubit& list) {
    QStringList out;
    for (const auto& c : list.state().campaigns) {
        out.append(c.name.value_or(QString()));
    }
    return out;
}

TEST(CampaignList, LoadsBothSamplesThenASearchLeavesOneAndAClearedSearchKeepsIt) {
    CampaignListCubit list(30ms);
    EXPECT_TRUE(list.isLoading());
    ASSERT_TRUE(waitUntil([&] { return !list.isLoading() && !list.rows().isEmpty(); }));
    EXPECT_EQ(names(list), (QStringList{"Campaign Name", "Campaign Name2"}));
    EXPECT_TRUE(list.isFinished());

    list.search(QStringLiteral("   "));  // blanks only: nothing happens
    // The row that stays is called "Campaign Name", which does not contain the word typed, so the
    // result says nothing about matching by name.
    list.search(QStringLiteral("  spring "));
    ASSERT_TRUE(waitUntil([&] { return list.rows().size() == 1; }));
    EXPECT_EQ(names(list), QStringList{"Campaign Name"});
    EXPECT_TRUE(list.isFinished());

    list.search(QString());
    // The spin outlasts the 30 ms the list was built with, leaving time for a second row to come
    // back if clearing the search had started a load.
    spinFor(80);
    EXPECT_EQ(names(list), QStringList{"Campaign Name"});

    // The pull distance decides: 20 leaves the list alone, while 80 empties the rows at once and
    // loads both samples again, which also drops the earlier search.
    list.pulled(20);  // not far enough
    EXPECT_FALSE(list.isLoading());
    list.pulled(80);
    EXPECT_TRUE(list.isLoading());
    EXPECT_TRUE(list.rows().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return list.rows().size() == 2; }));
}

TEST(CampaignList, OnlyTheActiveRowHasNoLastEditedPrefix) {
    const QString draft = CampaignListCubit::timeText(CampaignListCubit::draftSample());
    const QString active = CampaignListCubit::timeText(CampaignListCubit::activeSample());
    EXPECT_TRUE(draft.startsWith(QStringLiteral("Last edited ")));
    EXPECT_FALSE(active.startsWith(QStringLiteral("Last edited")));
    // Both samples give the same time text, so the prefix is the whole difference between the two
    // rows.
    EXPECT_EQ(draft, QStringLiteral("Last edited ") + active);
}

TEST(FilterCampaign, DoneReadsTheNumberFieldAndSetsTheChip) {
    struct Case {
        QString typed;
        QString pointsChip;
        QString daysChip;
    };
    // Each text goes to both number filters. Blanks around a number are ignored, as " 7 " gives 7,
    // while an empty text, letters and 0 all leave the filter unset with no chip.
    const QList<Case> cases{
        {"", "", ""},
        {"250", "More than 250 points", "Last visit more than 250 days"},
        {"abc", "", ""},
        {"0", "", ""},
        {" 7 ", "More than 7 points", "Last visit more than 7 days"},
    };
    for (const Case& c : cases) {
        FilterCampaignCubit filter;
        filter.donePoints(c.typed);
        filter.doneDays(c.typed);
        EXPECT_EQ(filter.pointsChip(), c.pointsChip) << c.typed.toStdString();
        EXPECT_EQ(filter.lastVisitChip(), c.daysChip) << c.typed.toStdString();
        const QVariantList menu = filter.menuEntries();
        // Menu entry 1 belongs to the points filter and is active just while that filter is unset.
        EXPECT_EQ(menu.at(1).toMap().value("active").toBool(), c.pointsChip.isEmpty());
    }
}

TEST(FilterCampaign, MonthsKeepTheOrderChosenAndAnEmptyListClearsTheFilter) {
    FilterCampaignCubit filter;
    filter.resetViewMonths();
    filter.toggleMonth(3);
    filter.toggleMonth(1);
    // The chip lists months in the order they were toggled, not by calendar: 3 then 1 reads "March
    // or January".
    EXPECT_EQ(filter.birthdayChip(), QStringLiteral("Birthday: March or January"));
    EXPECT_FALSE(filter.menuEntries().at(2).toMap().value("active").toBool());
    // Rows count from 0 and months from 1, so row 2 is March.
    EXPECT_TRUE(filter.monthRows().at(2).toMap().value("selected").toBool());

    filter.toggleMonth(3);
    EXPECT_EQ(filter.birthdayChip(), QStringLiteral("Birthday: January"));
    filter.toggleMonth(1);
    EXPECT_TRUE(filter.birthdayChip().isEmpty());
    // Taking out the last month resets the value to nothing instead of leaving an empty list, so
    // the filter counts as unset.
    EXPECT_FALSE(filter.state().months.has_value());

    filter.onChangeBirthdayList(QList<int>{12});
    // clearFilter() uses the same index as the menu entries, where 2 is the birthday filter.
    filter.clearFilter(2);
    EXPECT_FALSE(filter.state().months.has_value());
    // A set filter's menu entry opens nothing.
    filter.onChangeMoreThanPoint(5);
    filter.openFilter(1, nullptr);
    EXPECT_EQ(filter.pointsChip(), QStringLiteral("More than 5 points"));
}

TEST(CampaignInfo, PostsWhetherBothTextsAreFilled) {
    CampaignInfoCubit info;
    QList<bool> posted;
    auto sub = EventBusManager::eventBus().on<ActiveButtonEvent>(
        &info, [&](const ActiveButtonEvent& e) { posted.append(e.isActive); });
    // Every edit posts, even when the answer stays the same: a name alone gives false, name and
    // content give true, and emptying the name gives false again.
    info.nameEdited(QStringLiteral("Spring"));
    info.contentEdited(QStringLiteral("10% off"));
    info.nameEdited(QString());
    ASSERT_TRUE(waitUntil([&] { return posted.size() == 3; }));
    EXPECT_EQ(posted, (QList<bool>{false, true, false}));

    QList<bool> scrolls;
    QObject::connect(&info, &CampaignInfoCubit::scrollTo, [&](bool top) { scrolls.append(top); });
    // The flag of each event reaches scrollTo unchanged and in the order fired.
    EventBusManager::eventBus().fire(EnterFilterType{false});
    EventBusManager::eventBus().fire(EnterFilterType{true});
    ASSERT_TRUE(waitUntil([&] { return scrolls.size() == 2; }));
    EXPECT_EQ(scrolls, (QList<bool>{false, true}));
}

TEST(CampaignReview, ATimeNeedsADateAndMidnightHoursAreKeptButNotShown) {
    CampaignReviewCubit review;
    // With no date chosen there is nothing to attach the time to, so 15:30 is dropped and doesn't
    // create a date.
    review.onChangedTime(15, 30);
    EXPECT_FALSE(review.hasDate());

    const QDate day(2027, 3, 14);
    review.onSelectDate(QDateTime(day, QTime(0, 0)));
    EXPECT_TRUE(review.timeText().isEmpty());

    // A time in the hour after midnight is stored in the date but gives no text, just like 00:00,
    // so an empty text doesn't mean that no time is stored.
    review.onChangedTime(0, 30);
    EXPECT_EQ(review.state().date, QDateTime(day, QTime(0, 30)));
    EXPECT_TRUE(review.timeText().isEmpty());

    // Changing the time replaces hour and minute and keeps the day; 15:05 is shown on the 12-hour
    // clock.
    review.onChangedTime(15, 5);
    EXPECT_EQ(review.state().date, QDateTime(day, QTime(15, 5)));
    EXPECT_EQ(review.timeText(), QStringLiteral("03:05 PM"));
}

TEST(SpeechBubble, OutlineFollowsTheBoxWithATailAtTheLowerLeft) {
    const QList<BubbleSegment> path = speechBubblePath(200, 100);
    ASSERT_EQ(path.size(), 10);
    EXPECT_EQ(path.first().kind, BubbleSegment::Move);
    // The body is inset by 10 and its corners take 16, so the top edge runs from 10 + 16 = 26 to
    // 200 - 10 - 16 = 174, the two numbers the SVG text opens with.
    EXPECT_EQ(path.first().to, QPointF(26, 10));
    EXPECT_EQ(path.at(2).control, QPointF(190, 10));  // top-right corner
    EXPECT_EQ(path.at(5).to, QPointF(60, 75));        // bottom edge ends at the tail
    EXPECT_EQ(path.at(6).to, QPointF(26, 92));        // tail's outer edge
    // This is a control point that pulls the curve towards it, which is why its y may lie beyond
    // the height of 100.
    EXPECT_EQ(path.at(7).control, QPointF(10, 111));  // tail's tip
    EXPECT_EQ(path.at(7).to, QPointF(10, 95));
    EXPECT_EQ(path.last().to, path.first().to);  // closed
    EXPECT_TRUE(speechBubbleSvg(200, 100).startsWith(QStringLiteral("M 26.00 10.00 L 174.00")));
}

}  // namespace
