/*
 * Drives the whole application through its own window, finding items by name and checking what
 * they show. One scenario goes from the seeded list to the details page, sets a points filter and
 * a birthday filter, leaves the last-visit filter unset, then passes the review page and comes
 * back to the list. Each step depends on the page and the open menu left by the step before it, so
 * the order matters. The fixture's helpers read text, colour and visibility from the live items,
 * and the waits give pages and popovers time to change.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

#include "components/theme/theme.h"
#include "screens/settings/campaign_marketing/campaign_info_cubit.h"
#include "support/qml_finder.h"
#include "support/shop_app.h"
#include "support/wait_until.h"

namespace {

// The whole application: the campaign list, then a new campaign through the details
// and review pages back to the list.
class CampaignPages : public ShopApp {
protected:
    // Taps with a double-click interval between them, so no two read as one.
    bool tapNamed(const QString& name) {
        // The 50 ms on top of the platform's interval keeps this press out of the previous press's
        // double-click window.
        spinFor(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        return tap(name);
    }
    // A missing item gives an empty string, the same as an item with no text. Comparing with an
    // expected non-empty text therefore fails in both cases.
    QString textOf(const QString& name) {
        QQuickItem* found = item(name);
        return found ? found->property("text").toString() : QString();
    }
    QString colorOf(const QString& name) {
        QQuickItem* found = item(name);
        return found ? found->property("color").value<QColor>().name() : QString();
    }
    // Several items can share a name, so one that is visible and has a width is enough. An item
    // laid out with zero width counts as not shown.
    bool shown(const QString& name) {
        for (QQuickItem* candidate : findItems(&window(), name)) {
            if (candidate->isVisible() && candidate->width() > 0) {
                return true;
            }
        }
        return false;
    }
    void save(const char* name) {
        const QByteArray dir = qgetenv("PLUMEO_SHOTS");
        // Without the environment variable no picture is taken, so ordinary runs write no files.
        if (!dir.isEmpty()) {
            window().grabWindow().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
        }
    }
};

TEST_F(CampaignPages, ListThenANewCampaignWithAPointsFilterThroughCreate) {
    start(QSize(390, 844));
    navigator().pushNamed(QStringLiteral("/campaignMarketing"));
    ASSERT_TRUE(waitUntil([&] { return findItems(&window(), "campaignRow").size() == 2; }, 6000));
    QStringList times;
    for (QQuickItem* row : findItems(&window(), "campaignRowTime")) {
        times.append(row->property("text").toString());
    }
    ASSERT_EQ(times.size(), 2);
    EXPECT_TRUE(times.at(0).startsWith("Last edited "));
    EXPECT_FALSE(times.at(1).startsWith("Last edited"));
    save("campaign_list");

    ASSERT_TRUE(tapNamed("campaignAdd"));
    ASSERT_TRUE(
        waitUntil([&] { return navigator().currentRouteName() == "/campaignMarketingInfo"; }));
    // The colour is read while the form is still empty. It is compared after the wait below, which
    // proves that typing the name and content changed it.
    const QString grey = colorOf("campaignSaveNextLabel");

    ASSERT_TRUE(typeInto("campaignNameField", "Spring"));
    ASSERT_TRUE(typeInto("campaignContentField", "Ten off"));
    ASSERT_TRUE(waitUntil(
        [&] { return colorOf("campaignSaveNextLabel") == theme::colour("accentStrong").name(); }));
    EXPECT_NE(grey, theme::colour("accentStrong").name());

    ASSERT_TRUE(tapNamed("campaignCustomFilters"));
    ASSERT_TRUE(tapNamed("filterWidget"));
    ASSERT_TRUE(tapNamed("filterMenuEntry1"));
    ASSERT_TRUE(typeInto("pointsField", "250"));
    save("campaign_points_popover");
    ASSERT_TRUE(tapNamed("pointsFieldDone"));
    ASSERT_TRUE(waitUntil([&] { return shown("filterChipText1"); }));
    EXPECT_EQ(textOf("filterChipText1"), QStringLiteral("More than 250 points"));
    EXPECT_FALSE(shown("pointsPopover"));

    // The points entry is now grey and takes no tap; the birthday popover keeps the order.
    ASSERT_TRUE(tapNamed("filterWidget"));
    // The menu stays open after this tap, which is why filterMenuEntry0 is tapped below without
    // opening filterWidget again.
    ASSERT_TRUE(tapNamed("filterMenuEntry1"));
    spinFor(100);
    EXPECT_FALSE(shown("pointsPopover"));
    // The last-visit popover starts empty and "Done" with nothing typed sets no filter.
    ASSERT_TRUE(tapNamed("filterMenuEntry0"));
    ASSERT_TRUE(shown("lastVisitPopover"));
    EXPECT_EQ(textOf("lastVisitField"), QString());
    save("campaign_last_visit_popover");
    ASSERT_TRUE(tapNamed("lastVisitFieldDone"));
    ASSERT_TRUE(waitUntil([&] { return !shown("lastVisitPopover"); }));
    EXPECT_FALSE(shown("filterChipText0"));
    ASSERT_TRUE(tapNamed("filterWidget"));
    ASSERT_TRUE(tapNamed("filterMenuEntry2"));
    // The months are tapped as 3 and then 1, and the chip reads "March or January": the text
    // follows the order of the taps, not the calendar.
    ASSERT_TRUE(tapNamed("birthdayMonth3"));
    ASSERT_TRUE(tapNamed("birthdayMonth1"));
    ASSERT_TRUE(waitUntil([&] { return shown("filterChipText2"); }));
    EXPECT_EQ(textOf("filterChipText2"), QStringLiteral("Birthday: March or January"));
    save("campaign_birthday_popover");
    // A tap on the barrier dismisses the popover.
    spinFor(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    // x = 195 is the middle of the 390-wide window and y = 20 is close to its top edge, outside
    // the popover.
    QTest::mouseClick(&window(), Qt::LeftButton, {}, QPoint(195, 20));
    // A successful cast also shows that the click closed the popover without leaving the details
    // page.
    auto* info = qobject_cast<CampaignInfoCubit*>(navigator().currentPage()->holder());
    ASSERT_NE(info, nullptr);
    spinFor(200);
    save("campaign_info_filters");

    ASSERT_TRUE(waitUntil([&] { return !shown("birthdayPopover"); }));
    ASSERT_TRUE(tapNamed("campaignSaveNext"));
    ASSERT_TRUE(
        waitUntil([&] { return navigator().currentRouteName() == "/campaignMarketingReview"; }));
    ASSERT_TRUE(tapNamed("campaignLater"));
    ASSERT_TRUE(waitUntil([&] { return shown("campaignSendLaterRow"); }));
    save("campaign_review_later");

    ASSERT_TRUE(tapNamed("campaignCreate"));
    ASSERT_TRUE(waitUntil([&] { return navigator().currentRouteName() == "/campaignMarketing"; }));
    spinFor(200);
    EXPECT_EQ(findItems(&window(), "campaignRow").size(), 2);
}

}  // namespace
