/*
 * Opens the activities page at a phone and a tablet size and saves three pictures of each: the
 * notifications, the trail, and the trail after a tap on its second day.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "support/shop_app.h"
#include "screens/notification/notification_cubit.h"
#include "support/qml_finder.h"
#include "support/wait_until.h"

namespace {

// Pictures of the Activity tab; run with --gtest_also_run_disabled_tests, written to
// $PLUMEO_SHOTS (default /tmp).
class ActivityShots : public ShopApp {};

TEST_F(ActivityShots, DISABLED_ActivityPage) {
    for (const QSize size : {QSize(390, 844), QSize(1280, 800)}) {
        start(size);
        // The tag starts each file name, so the second size does not overwrite the pictures of the
        // first.
        const QString tag = size.width() < 500 ? QStringLiteral("phone") : QStringLiteral("tablet");
        const QString dir = qEnvironmentVariable("PLUMEO_SHOTS", QStringLiteral("/tmp"));
        navigator().pushNamed(QStringLiteral("/activities"));
        m_app->myApp()->notificationCubit()->refresh();
        // Nothing is asserted here; a fixed wait gives loading and animations time to settle
        // before the grab.
        spinFor(600);
        window().grabWindow().save(QDir(dir).filePath(tag + QStringLiteral("_notifications.png")));
        QQuickItem* page = item(QStringLiteral("ActivityPage"));
        for (QObject* child : page->children()) {
            // Matched by prefix, because QML can append a suffix to the class name of an object it
            // creates.
            if (QString::fromLatin1(child->metaObject()->className()).startsWith("ActivityCubit")) {
                QMetaObject::invokeMethod(child, "onChangePage", Q_ARG(int, 1));
            }
        }
        spinFor(600);
        window().grabWindow().save(QDir(dir).filePath(tag + QStringLiteral("_trail.png")));
        tap(QStringLiteral("activitySection1"));
        spinFor(600);
        window().grabWindow().save(QDir(dir).filePath(tag + QStringLiteral("_trail_open.png")));
        // Ends this app before the next pass starts one at the other size.
        m_app.reset();
    }
}

}  // namespace
