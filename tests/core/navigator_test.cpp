/*
 * Checks how route names become pages and how the navigator keeps its stack of them, down to the
 * deletion of popped pages.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

#include "routes/app_navigator.h"
#include "routes/route_page.h"
#include "routes/routes_manager.h"

namespace {

// An unknown route still yields a usable page, with its name and argument intact but no holder, so
// callers get no null pointer.
TEST(RoutesManager, UnknownNameGivesAnEmptyPageThatKeepsItsSettings) {
    const auto page = RoutesManager::generateRoute({QStringLiteral("/no_such_route"), 42});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->name(), QStringLiteral("/no_such_route"));
    EXPECT_EQ(page->argument().toInt(), 42);
    EXPECT_EQ(page->pageUrl(), RoutesManager::pageUrl(QStringLiteral("routes/EmptyPage.qml")));
    EXPECT_EQ(page->holder(), nullptr);
}

TEST(AppNavigator, StackOperations) {
    AppNavigator nav;
    nav.pushNamedAndRemoveAll(QStringLiteral("/login"));
    nav.pushNamed(QStringLiteral("/forgot_pass"));
    EXPECT_EQ(nav.depth(), 2);
    EXPECT_EQ(nav.currentRouteName(), QStringLiteral("/forgot_pass"));
    // Replacing swaps the top page, so the depth stays at two and the next pop uncovers "/login".
    nav.pushReplacementNamed(QStringLiteral("/signUp"));
    EXPECT_EQ(nav.depth(), 2);
    EXPECT_TRUE(nav.pop());
    EXPECT_EQ(nav.currentRouteName(), QStringLiteral("/login"));
    // The last page stays.
    EXPECT_FALSE(nav.pop());
    nav.pushNamed(QStringLiteral("/a"));
    nav.pushNamedAndRemoveAll(QStringLiteral("/mainShell"));
    EXPECT_EQ(nav.depth(), 1);
    EXPECT_EQ(nav.currentRouteName(), QStringLiteral("/mainShell"));
}

TEST(AppNavigator, PoppedPagesAreReleased) {
    AppNavigator nav;
    nav.pushNamed(QStringLiteral("/a"));
    nav.pushNamed(QStringLiteral("/b"));
    QPointer<RoutePage> top = nav.currentPage();
    ASSERT_TRUE(nav.pop());
    // No event loop runs here, so the deferred deletion of the popped page is delivered by hand;
    // the QPointer then turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(top.isNull());
}

}  // namespace
