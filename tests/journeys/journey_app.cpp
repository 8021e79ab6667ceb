/*
 * Drives the running application through its window by walking the tree of visual items, reading
 * their properties and sending mouse and wheel events at scene positions. Lookups walk the tree
 * afresh on each call, because items can be replaced while the screen changes. The waiting helpers
 * repeat such a lookup until it succeeds or time runs out, and report failure by a null item or
 * false, so the calling test has to check the result. The local server is started in the set-up,
 * which must run before a test signs in.
 */
#include "journey_app.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QWheelEvent>
#include <functional>

#include "routes/app_navigator.h"
#include "support/local_server_fixture.h"
#include "support/wait_until.h"

namespace {

// Depth first, so a matching parent comes before its matching children. A hidden or fully
// transparent item ends the walk for its whole subtree, while one without width is only left out
// itself and its children are still searched.
void collect(QQuickItem* item, const QString& text, QList<QQuickItem*>& out) {
    if (!item->isVisible() || item->opacity() <= 0) {
        return;
    }
    const QVariant textValue = item->property("text");
    if (textValue.isValid() && textValue.toString().contains(text) && item->width() > 0) {
        out.append(item);
    }
    for (QQuickItem* child : item->childItems()) {
        collect(child, text, out);
    }
}

}  // namespace

void JourneyApp::SetUp() {
    SignedInApp::SetUp();
    m_server = startLocalServer(LocalStore::demo(m_day));
}

// The result rests on the two route waits: false if the login screen does not come up, otherwise
// whether the main shell is reached within 10 seconds.
bool JourneyApp::signIn(const QString& email, const QString& password) {
    if (!waitRoute(QStringLiteral("/login"))) {
        return false;
    }
    tap(waitItem(QStringLiteral("loginByTab1")));
    type(waitItem(QStringLiteral("userNameField")), email);
    type(waitItem(QStringLiteral("passwordField")), password);
    tap(waitItem(QStringLiteral("loginButton")));
    return waitRoute(QStringLiteral("/mainShell"), 10000);
}

QList<QQuickItem*> JourneyApp::shown(const QString& text) const {
    QList<QQuickItem*> out;
    auto* self = const_cast<JourneyApp*>(this);
    collect(self->window().contentItem(), text, out);
    return out;
}

QQuickItem* JourneyApp::waitShown(const QString& text, int timeoutMs) const {
    // Set again on every look, so after a timeout it is null and not an item from an earlier look.
    QQuickItem* found = nullptr;
    waitUntil(
        [&] {
            const QList<QQuickItem*> items = shown(text);
            found = items.isEmpty() ? nullptr : items.first();
            return found != nullptr;
        },
        timeoutMs);
    return found;
}

bool JourneyApp::tapName(const QString& objectName) {
    // The short wait lets a missing item come back as null quickly, leaving the longer overall
    // wait to tapWhere.
    return tapWhere([&] { return waitItem(objectName, 50); });
}

bool JourneyApp::tapCard(const QString& text) {
    return tapWhere([&]() -> QQuickItem* {
        const QList<QQuickItem*> found = cardItems();
        for (QQuickItem* card : found) {
            if (card->property("customerText").toString().contains(text) ||
                card->property("serviceText").toString().contains(text)) {
                return card;
            }
        }
        return nullptr;
    });
}

bool JourneyApp::tapWhere(const std::function<QQuickItem*()>& find) {
    // Lists rebuild their rows while they settle: the item is looked up again on every
    // look, and tapped once it has stood still for a moment.
    QPointF last(-1e9, -1e9);
    QElapsedTimer still;
    QPointF centre;
    const bool ready = waitUntil(
        [&] {
            QQuickItem* item = find();
            if (!item) {
                return false;
            }
            const QPointF at = item->mapToScene(QPointF(0, 0));
            // Any move restarts the clock: an item that last moves at 400 ms is tapped at about
            // 650 ms. Position is compared, not identity, so a rebuilt row in the same place still
            // counts as standing still.
            if (at != last || !still.isValid()) {
                last = at;
                still.start();
            }
            // Only the point is kept for the click, since the item itself may be gone once the
            // wait ends.
            centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            return still.elapsed() >= 250;
        },
        8000);
    if (ready) {
        QTest::mouseClick(&window(), Qt::LeftButton, {}, centre.toPoint());
    }
    return ready;
}

bool JourneyApp::scrollIntoView(QQuickItem* item) {
    QQuickItem* view = item ? item->parentItem() : nullptr;
    while (view && !view->inherits("QQuickFlickable")) {
        view = view->parentItem();
    }
    if (!view) {
        // Without a flickable ancestor there is nothing to scroll: true for an item, false for
        // null.
        return item != nullptr;
    }
    for (int step = 0; step < 20; ++step) {
        const QRectF box = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
        const QRectF at = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (box.contains(at)) {
            return true;
        }
        const QPointF centre = box.center();
        // With the view's bottom at 600 and the item's at 700, the delta is -120, which scrolls
        // towards the end of the content.
        const int delta = at.bottom() > box.bottom() ? -120 : 120;
        QWheelEvent wheel(centre, window().mapToGlobal(centre.toPoint()), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window(), &wheel);
        waitUntil([] { return false; }, 50);
    }
    return false;
}

QList<QQuickItem*> JourneyApp::cardItems() const {
    QList<QQuickItem*> out;
    auto* self = const_cast<JourneyApp*>(this);
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!item->isVisible()) {
            return;
        }
        // A booking card is the item that shows a service text and a customer text.
        if (item->metaObject()->indexOfProperty("serviceText") >= 0 &&
            item->metaObject()->indexOfProperty("customerText") >= 0 && item->width() > 0) {
            out.append(item);
        }
        for (QQuickItem* child : item->childItems()) {
            walk(child);
        }
    };
    walk(self->window().contentItem());
    return out;
}

QStringList JourneyApp::cards() const {
    QStringList out;
    for (QQuickItem* card : cardItems()) {
        // Gives entries such as "Gel Manicure Evelyn Miller" in tree order, so two lists can be
        // compared to tell whether the day shown has changed.
        out.append(card->property("serviceText").toString() + QLatin1Char(' ') +
                   card->property("customerText").toString());
    }
    return out;
}

void JourneyApp::finalShot(const QString& name) {
    const QString dir =
        QStringLiteral(PLUMEO_SOURCE_DIR) + QStringLiteral("/build/screens/journeys");
    // Saving an image does not create missing folders, so the path is made first.
    QDir().mkpath(dir);
    window().grabWindow().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}
