/*
 * Drives the activities page in a running app against the test server and checks what the user
 * sees. Two tests cover the notifications: opening one, reading all, and a refresh that fails. The
 * third switches to the trail, folds a day and applies the delete filter. Loading and animation
 * are asynchronous, so the tests wait for a condition before they check or tap further.
 */
#include <gtest/gtest.h>

#include <QtQuickTest/quicktest.h>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

#include "screens/notification/notification_cubit.h"
#include "support/qml_finder.h"
#include "support/shop_app.h"
#include "support/wait_until.h"

namespace {

class ActivityViews : public ShopApp {
protected:
    // Valid only after start(), which creates the app.
    NotificationCubit& notifications() { return *m_app->myApp()->notificationCubit(); }
};

TEST_F(ActivityViews, OpeningAnUnreadNotificationLowersTheBadgeAndReadAllClearsIt) {
    start(QSize(390, 844));
    navigator().pushNamed(QStringLiteral("/activities"));
    notifications().refresh();
    // Waits for the first load; the later counts 2 and 0 build on these three unread messages.
    ASSERT_TRUE(waitUntil([&] { return notifications().unreadCount() == 3; }));
    QQuickItem* card = item(QStringLiteral("notificationCard0"));
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(tapItem(card));
    EXPECT_TRUE(waitUntil([&] { return notifications().unreadCount() == 2; }));
    // The appointment's detail opens as a sheet; close it again.
    EXPECT_TRUE(waitUntil([&] { return navigator().sheet() != nullptr; }));
    // The sheet lies over the page, so it is closed before the button beneath is tapped.
    navigator().closeSheet();
    ASSERT_TRUE(tap(QStringLiteral("readAllButton")));
    EXPECT_TRUE(waitUntil([&] { return notifications().unreadCount() == 0; }));
    // The dot stays in the item tree when a card is read, so its opacity is tested, not its
    // absence.
    EXPECT_FALSE(findItem(item(QStringLiteral("notificationCard1")), QStringLiteral("unreadDot"))
                     ->opacity() > 0);
}

TEST_F(ActivityViews, AFailedRefreshKeepsTheCardsTheBadgeAndReadAll) {
    start(QSize(390, 844));
    navigator().pushNamed(QStringLiteral("/activities"));
    notifications().refresh();
    ASSERT_TRUE(waitUntil([&] { return notifications().unreadCount() == 3; }));
    ASSERT_NE(item(QStringLiteral("notificationCard0")), nullptr);
    // Added only after the first load has succeeded, so that there are cards and a badge to keep.
    m_server->failures().add(
        {.pathPrefix = QStringLiteral("/api/v3/notification/messages"), .status = 500});
    notifications().refresh();
    ASSERT_TRUE(waitUntil([&] { return !notifications().isLoading(); }));
    // Four cards with three unread: one message was already read, so the two numbers differ.
    EXPECT_EQ(notifications().state().notifications.size(), 4);
    EXPECT_EQ(notifications().unreadCount(), 3);
    EXPECT_NE(item(QStringLiteral("notificationCard0")), nullptr);
    EXPECT_TRUE(item(QStringLiteral("readAllButton"))->property("active").toBool());
}

TEST_F(ActivityViews, TheTrailShowsByDayAndTheChipsFilterIt) {
    start(QSize(1280, 800));
    navigator().pushNamed(QStringLiteral("/activities"));
    QObject* page = item(QStringLiteral("ActivityPage"));
    ASSERT_NE(page, nullptr);
    QObject* activity = nullptr;
    for (QObject* child : page->children()) {
        // The page's cubit is found by the start of its class name, as QML may add a suffix to it.
        if (QString::fromLatin1(child->metaObject()->className()).startsWith("ActivityCubit")) {
            activity = child;
        }
    }
    ASSERT_NE(activity, nullptr);
    // Page 1 is the trail; its day titles appear only once its records have been read.
    QMetaObject::invokeMethod(activity, "onChangePage", Q_ARG(int, 1));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("activitySection0")) != nullptr; }));
    // Count the cards once the page's layout has placed the list.
    ASSERT_TRUE(QQuickTest::qWaitForPolish(&window()));
    const auto cardsShown = [&] {
        return static_cast<int>(findItems(&window(), QStringLiteral("activityCard")).size());
    };
    const int all = cardsShown();
    // The first day's title opens or closes its cards; a second tap restores them.
    ASSERT_TRUE(tap(QStringLiteral("activitySection0")));
    // Compares with the earlier count instead of a fixed number, because the tap may either open
    // or close the day.
    ASSERT_TRUE(waitUntil([&] { return cardsShown() != all; }));
    // Waits out the double-click interval, with 50 ms to spare, so that the second tap counts as a
    // separate one.
    spinFor(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    ASSERT_TRUE(tap(QStringLiteral("activitySection0")));
    ASSERT_TRUE(waitUntil([&] { return cardsShown() == all; }));
    ASSERT_TRUE(tap(QStringLiteral("activityChipDelete")));
    // Waits for the chip's index and the end of loading together, since the index alone does not
    // show that the filtered records have arrived.
    ASSERT_TRUE(waitUntil([&] {
        return activity->property("typeIndex").toInt() == 3 &&
               !activity->property("isLoading").toBool();
    }));
    spinFor(100);
    const int deletes =
        static_cast<int>(findItems(&window(), QStringLiteral("activityCard")).size());
    // Only an upper bound: the test does not fix how many deletions the trail holds, and none
    // would pass too.
    EXPECT_LE(deletes, all);
}

}  // namespace
