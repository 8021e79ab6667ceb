/*
 * Runs the notification settings page inside the whole app, on a tablet-sized and on a phone-sized
 * window. Each test starts the app, empties the cached metadata, pushes the page by its route and
 * then finds items by object name. The first test mixes real taps and typing with direct calls on
 * the page's cubit and follows the values into the PUT request. The second is about geometry:
 * where the delay lists sit and whether the box above them can still be tapped.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QJsonObject>

#include "constants/data_constants.h"
#include "screens/settings/notification_setting/notification_setting_cubit.h"
#include "support/shop_app.h"
#include "support/wait_until.h"

namespace {

class NotificationSettingView : public ShopApp {};

TEST_F(NotificationSettingView, TickABoxSwitchTheCountryAndSave) {
    start(QSize(1280, 800));
    // Set after the app has started and before the page is pushed, so that the page opens on
    // metadata in which nothing is set.
    DataConstants::shopData.metadata = ShopMetadataModel{};
    navigator().pushNamed(QStringLiteral("/notificationSettingScreen"));
    // The cast gives null if the current page is held by another type, so the check below also
    // proves that the route opened the right page.
    auto* cubit = qobject_cast<NotificationSettingCubit*>(navigator().currentPage()->holder());
    ASSERT_NE(cubit, nullptr);
    QQuickItem* save = item(QStringLiteral("notificationSettingSave"));
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->property("enabledNow").toBool());
    // Screenshots are taken only when the variable names a folder; the assertions do not depend on
    // them.
    if (!qEnvironmentVariableIsEmpty("PLUMEO_SHOTS")) {
        spinFor(300);
        window().grabWindow().save(QDir(qEnvironmentVariable("PLUMEO_SHOTS"))
                                       .filePath("tablet_notification_settings0.png"));
    }
    // The rows are laid out once the layouts have been polished.
    QQuickItem* box = item(QStringLiteral("setting_isSendReminderSMS"));
    ASSERT_NE(box, nullptr);
    QPointF last(-1, -1);
    // Waits until two samples, 50 ms apart, give the same position. The start value of (-1, -1)
    // keeps the first sample from normally counting as settled. A tap aimed at a position that is
    // still moving could miss the box.
    waitUntil([&] {
        const QPointF now = box->mapToScene(QPointF(0, 0));
        const bool settled = now == last;
        last = now;
        spinFor(50);
        return settled;
    });
    ASSERT_TRUE(tapItem(box));
    ASSERT_TRUE(waitUntil([&] { return save->property("enabledNow").toBool(); }))
        << cubit->flag("isSendReminderSMS");
    cubit->chooseDelay(QStringLiteral("sendRemindAfter"), QStringLiteral("days"), 1);
    // The country is switched before typing, so the digits are entered under country 1.
    cubit->setOwnerCountry(1);
    ASSERT_TRUE(typeInto(QStringLiteral("ownerPhoneField"), QStringLiteral("0412345678")));
    if (!qEnvironmentVariableIsEmpty("PLUMEO_SHOTS")) {
        spinFor(300);
        window().grabWindow().save(QDir(qEnvironmentVariable("PLUMEO_SHOTS"))
                                       .filePath("tablet_notification_settings.png"));
    }
    ASSERT_TRUE(tapItem(save));
    ASSERT_TRUE(waitUntil([&] { return !sentTo("PUT", "/v3/tenant/shops/").isEmpty(); }));
    const QJsonObject metadata = bodyJson(sentTo("PUT", "/v3/tenant/shops/").first())
                                     .toObject()
                                     .value("metadata")
                                     .toObject();
    EXPECT_TRUE(metadata.value("isSendReminderSMS").toBool());
    // Only the days part was chosen, so the delay is 1 x 24 x 60 = 1440 minutes.
    EXPECT_EQ(metadata.value("sendRemindAfter").toInt(), 1440);
    // The code 61 is put in front of the digits as typed; the leading 0 is kept.
    EXPECT_EQ(metadata.value("ownerPhone").toString(), QStringLiteral("610412345678"));
    // The button goes off once the save is through, which comes some time after the request has
    // been seen, hence the wait.
    EXPECT_TRUE(waitUntil([&] { return !save->property("enabledNow").toBool(); }));
}

// On a phone the delay lists go under their row: inside the page and clear of the row's
// check boxes, which stay tappable.
TEST_F(NotificationSettingView, PhoneDelayListsSitUnderTheirRow) {
    start(QSize(390, 844));
    DataConstants::shopData.metadata = ShopMetadataModel{};
    navigator().pushNamed(QStringLiteral("/notificationSettingScreen"));
    QQuickItem* box = item(QStringLiteral("setting_isSendReminderSMS"));
    QQuickItem* minutes = item(QStringLiteral("delay_sendRemindAfter_minutes"));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(minutes, nullptr);
    // Item positions are relative to their parents, so both rectangles are mapped to the scene
    // before they are compared.
    const auto sceneRect = [](QQuickItem* i) {
        return i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
    };
    // Wait for the layout first: before it has run, the list's position says nothing about the
    // finished page.
    ASSERT_TRUE(waitUntil([&] { return sceneRect(minutes).right() <= window().width(); }))
        << sceneRect(minutes).right();
    EXPECT_GE(sceneRect(minutes).top(), sceneRect(box).bottom());
    // The tap has to reach the box and enable Save; a list lying over the box would take the tap
    // even if the edges looked right.
    ASSERT_TRUE(tapItem(box));
    EXPECT_TRUE(waitUntil([&] {
        return item(QStringLiteral("notificationSettingSave"))->property("enabledNow").toBool();
    }));
}

}  // namespace
