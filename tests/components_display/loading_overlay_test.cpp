/*
 * Drives the static calls of AnimationLoading and checks both its content() and the overlay item
 * in the window. The state sits in one shared instance, so what a test leaves showing would be
 * seen by the next. content() is read straight after a call, while the item is mostly read after
 * processEvents().
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "components_display/view_fixture.h"
#include "support/qml_finder.h"
#include "support/wait_until.h"
#include "utils/animation_loading.h"

namespace {

using Content = AnimationLoading::Content;

// Holds only while no window has registered a layer, hence the assertion first.
TEST(AnimationLoadingWithoutLayer, CallsAreIgnored) {
    ASSERT_FALSE(AnimationLoading::instance().hasLayer());
    AnimationLoading::show();
    EXPECT_EQ(AnimationLoading::instance().content(), Content::None);
    AnimationLoading::showDotLoading();
    EXPECT_EQ(AnimationLoading::instance().content(), Content::None);
}

class LoadingOverlayTest : public OverlayViewTest {};

TEST_F(LoadingOverlayTest, LastShowWinsAndOneDismissHides) {
    load();
    AnimationLoading::show();
    EXPECT_EQ(AnimationLoading::instance().content(), Content::Spinner);
    AnimationLoading::showDotLoading();
    EXPECT_EQ(AnimationLoading::instance().content(), Content::Dots);
    QCoreApplication::processEvents();
    // Two shows must still leave a single overlay item, with its source swapped to the dots.
    EXPECT_EQ(findItems(m_window, QStringLiteral("loadingOverlay")).size(), 1);
    EXPECT_TRUE(item(QStringLiteral("loadingOverlay"))->isVisible());
    EXPECT_EQ(item(QStringLiteral("loadingAnimation"))->property("source").toUrl(),
              QUrl(QStringLiteral("qrc:/assets/json/loading_dot.json")));

    // Shows are not counted: one dismiss ends both.
    AnimationLoading::dismiss();
    EXPECT_EQ(AnimationLoading::instance().content(), Content::None);
    QCoreApplication::processEvents();
    EXPECT_FALSE(item(QStringLiteral("loadingOverlay"))->isVisible());
}

TEST_F(LoadingOverlayTest, TakesEveryTapWhileShown) {
    load();
    // Reads the window's counter afresh at each call, so the checks below see the current number.
    const auto clicks = [&] { return m_window->property("underneathClicks").toInt(); };
    ASSERT_TRUE(click(QStringLiteral("underneath")));
    EXPECT_EQ(clicks(), 1);

    AnimationLoading::show();
    QCoreApplication::processEvents();
    // The click itself is still delivered at the item's place; that the overlay took it shows in
    // the counter staying at 1.
    ASSERT_TRUE(click(QStringLiteral("underneath")));
    EXPECT_EQ(clicks(), 1);

    AnimationLoading::dismiss();
    QCoreApplication::processEvents();
    ASSERT_TRUE(click(QStringLiteral("underneath")));
    EXPECT_EQ(clicks(), 2);
}

TEST_F(LoadingOverlayTest, DismissWithNothingShowingChangesNothing) {
    load();
    // Created after load(), so changes made while the window is built are not counted.
    QSignalSpy changes(&AnimationLoading::instance(), &AnimationLoading::contentChanged);
    AnimationLoading::dismiss();
    EXPECT_EQ(changes.count(), 0);
    EXPECT_FALSE(item(QStringLiteral("loadingOverlay"))->isVisible());
}

}  // namespace
