/*
 * Tests helpers that work on application-wide state: device class from the shown window, staff
 * side from that class plus the global role, and keyboard focus. Since these helpers are mostly
 * called without a window, each test must first show one and keep it alive while it checks. The
 * text and number helpers are tested without a window.
 */
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "constants/data_constants.h"
#include "main/build_info.h"
#include "support/coro_wait.h"
#include "utils/app_utils.h"
#include "utils/display_extension.h"

namespace {

class DeviceClass : public ::testing::Test {
protected:
    // The role is a static shared by the whole process, so it goes back to "Admin" even when a
    // test stops early.
    void TearDown() override { DataConstants::role = QStringLiteral("Admin"); }

    // The caller owns the window and must hold on to it: destroying it takes away the size that
    // AppUtils reads.
    std::unique_ptr<QWindow> showWindow(int width, int height) {
        auto window = std::make_unique<QWindow>();
        window->resize(width, height);
        window->show();
        return window;
    }
};

TEST_F(DeviceClass, ShortestSideOf550MakesATablet) {
    struct Case {
        int width, height;
        DeviceType expected;
    };
    // The shorter side decides, whichever way the window is turned: 1000x549 is a phone although
    // it is wider than the 550x1000 tablet.
    const Case cases[] = {{549, 1000, DeviceType::Phone},
                          {550, 1000, DeviceType::Tablet},
                          {1000, 549, DeviceType::Phone},
                          {1280, 800, DeviceType::Tablet}};
    for (const Case& c : cases) {
        const auto window = showWindow(c.width, c.height);
        EXPECT_EQ(AppUtils::getDeviceType(), c.expected) << c.width << "x" << c.height;
        EXPECT_EQ(AppUtils::isTablet(), c.expected == DeviceType::Tablet);
        EXPECT_EQ(AppUtils::isMobile(), c.expected == DeviceType::Phone);
        EXPECT_EQ(DisplayExtension::screenSizePhysical(), QSizeF(c.width, c.height));
    }
}

TEST_F(DeviceClass, ResizingTheWindowChangesTheClass) {
    const auto window = showWindow(1000, 800);
    EXPECT_TRUE(AppUtils::isTablet());
    // The class is worked out from the current size on each call: the same window drops from a
    // short side of 800 to 400.
    window->resize(400, 800);
    EXPECT_TRUE(AppUtils::isMobile());
}

TEST_F(DeviceClass, StaffSideIsAStaffUserOnAPhone) {
    DataConstants::role = QStringLiteral("Staff");
    {
        // The inner blocks destroy each window before the next one is shown, so only one size can
        // count.
        const auto phone = showWindow(390, 844);
        EXPECT_TRUE(AppUtils::isStaffSide());
    }
    {
        const auto tablet = showWindow(1180, 820);
        EXPECT_FALSE(AppUtils::isStaffSide());
    }
    DataConstants::role = QStringLiteral("Admin");
    const auto phone = showWindow(390, 844);
    EXPECT_FALSE(AppUtils::isStaffSide());
}

TEST(AppUtilsText, ConvertIntToHour) {
    struct Case {
        int minutes;
        const char* expected;
    };
    // Whole hours keep a trailing space, as in "1 hr ", and minutes have no singular. Hours do not
    // roll over into days: 1441 is 24 times 60 plus 1, giving "24 hrs 1 mins".
    const Case cases[] = {{0, "0 mins"},          {1, "1 mins"},          {45, "45 mins"},
                          {60, "1 hr "},          {75, "1 hr 15 mins"},   {120, "2 hrs "},
                          {135, "2 hrs 15 mins"}, {1441, "24 hrs 1 mins"}};
    for (const Case& c : cases) {
        EXPECT_EQ(AppUtils::convertIntToHour(c.minutes), QString::fromLatin1(c.expected))
            << c.minutes;
    }
}

TEST(AppUtilsText, VersionHasNoBuildNumber) {
    const QString version = runTask(AppUtils::getVersion());
    EXPECT_EQ(version, build_info::version());
    EXPECT_FALSE(version.contains(QLatin1Char('+')));
}

TEST(AppUtilsText, RandomNumberStaysBelowMax) {
    QSet<int> seen;
    // With four equally likely values, 400 draws make it practically impossible to miss one, so
    // the size check below does not fail by chance.
    for (int i = 0; i < 400; ++i) {
        const int n = AppUtils::randomNumber(4);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 4);
        seen.insert(n);
    }
    EXPECT_EQ(seen.size(), 4);
    // The maximum itself is excluded, so 1 leaves only 0, and 0 leaves no number to return and
    // throws.
    EXPECT_EQ(AppUtils::randomNumber(1), 0);
    EXPECT_THROW(AppUtils::randomNumber(0), std::invalid_argument);
}

TEST(Keyboard, UnfocusAndHideSafeKeyboardDropTheFieldsFocus) {
    QQuickWindow window;
    window.resize(400, 300);
    // The content item is the parent and deletes the field together with the window.
    auto* field = new QQuickItem(window.contentItem());
    window.show();
    window.requestActivate();
    // Focus is set only after the window is active, so the checks below do not race the window
    // system.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    field->forceActiveFocus();
    ASSERT_TRUE(field->hasActiveFocus());
    AppUtils::unfocus();
    EXPECT_FALSE(field->hasActiveFocus());

    field->forceActiveFocus();
    ASSERT_TRUE(field->hasActiveFocus());
    // The first call returns a handler and the second pair of parentheses runs it.
    DisplayExtension::hideSafeKeyboardHandler()();
    EXPECT_FALSE(field->hasActiveFocus());

    // Nothing focused: nothing happens.
    DisplayExtension::hideSafeKeyboard();
    EXPECT_FALSE(field->hasActiveFocus());

    EXPECT_EQ(DisplayExtension::screenSize(field), QSizeF(400, 300));
    // The width comes in device pixels, so the 400 logical ones are multiplied by the window's
    // ratio.
    EXPECT_DOUBLE_EQ(DisplayExtension::screenWidthPx(field), 400 * window.devicePixelRatio());
    EXPECT_DOUBLE_EQ(DisplayExtension::bottomSafeArea(field), 0.0);
    EXPECT_DOUBLE_EQ(DisplayExtension::statusBarHeight(field), 0.0);
    // Without an item there is no window to measure, and the result is a default, invalid size.
    EXPECT_EQ(DisplayExtension::screenSize(nullptr), QSizeF());
}

}  // namespace
