/*
 * Drives the application's visible window from code by finding items and sending them mouse and
 * key events. Lookups start at the window's content item; gestures turn an item into a window
 * point, send the event there and then run the event loop for a moment, so that handlers and
 * animations act before the caller goes on. Nothing is cached: the window and the items are looked
 * up afresh on each call. A failed lookup is reported as nullptr or false. The helpers block their
 * caller while events run, so an item pointer held across a wait may no longer be valid.
 */
#include "gallery_gestures.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <algorithm>

namespace gallery_gestures {

namespace {

QQuickWindow* window() {
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(w); quick && quick->isVisible()) {
            return quick;
        }
    }
    return nullptr;
}

bool shown(const QQuickItem* item) {
    return item->isVisible() && item->opacity() > 0.0 && item->width() > 0 && item->height() > 0;
}

// Depth first; a hidden item hides its whole branch.
void collect(QQuickItem* item, const std::function<bool(QQuickItem*)>& match,
             QList<QQuickItem*>& out) {
    // An invisible item ends the branch, while a visible item with no size or zero opacity is only
    // left out itself: its children are still searched, since plain containers often have no size.
    if (!item || !item->isVisible()) {
        return;
    }
    if (match(item) && shown(item)) {
        out.append(item);
    }
    const auto children = item->childItems();
    for (QQuickItem* child : children) {
        collect(child, match, out);
    }
}

QList<QQuickItem*> matching(const std::function<bool(QQuickItem*)>& match) {
    QList<QQuickItem*> out;
    if (QQuickWindow* w = window()) {
        collect(w->contentItem(), match, out);
    }
    return out;
}

// The point is in the item's own coordinates, and mapToScene applies the positions, scales and
// scrolling of its parents. Without a point, the centre is used: (50, 20) for an item of 100 by
// 40.
QPoint windowPoint(QQuickItem* item, std::optional<QPointF> at) {
    const QPointF local = at.value_or(QPointF(item->width() / 2, item->height() / 2));
    return item->mapToScene(local).toPoint();
}

// Whether the item is a Flickable or a subclass of it (ListView, GridView...).
bool flickable(const QQuickItem* item) {
    // The class chain is compared by name, so no private Qt Quick header is needed.
    for (const QMetaObject* m = item->metaObject(); m; m = m->superClass()) {
        if (qstrcmp(m->className(), "QQuickFlickable") == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

QQuickItem* windowRoot() {
    QQuickWindow* w = window();
    return w ? w->contentItem() : nullptr;
}

namespace {

// Pages are items of the window's tree without being its objects' children: the search
// walks the items and looks at the objects each item declares.
QObject* search(QQuickItem* item, const std::function<bool(QObject*)>& accept) {
    if (!item) {
        return nullptr;
    }
    if (accept(item)) {
        return item;
    }
    // Only the objects that are not items are tested here. Child items are left to the walk below,
    // so they are not tested twice.
    for (QObject* child : item->children()) {
        if (!qobject_cast<QQuickItem*>(child) && accept(child)) {
            return child;
        }
    }
    const auto children = item->childItems();
    for (QQuickItem* child : children) {
        if (QObject* found = search(child, accept)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

QObject* findObject(const std::function<bool(QObject*)>& accept) {
    return search(windowRoot(), accept);
}

QQuickItem* item(const QString& objectName) {
    const QList<QQuickItem*> found = items(objectName);
    return found.isEmpty() ? nullptr : found.constFirst();
}

QList<QQuickItem*> items(const QString& objectName) {
    return matching([&](QQuickItem* i) { return i->objectName() == objectName; });
}

void wait(int milliseconds) {
    // A local event loop rather than a sleep: timers, animations and rendering go on during the
    // pause.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    // The condition is tested before the deadline, so it is tried at least once even with a
    // timeout of 0, and once more after the last pause. The pauses of 50 ms can carry the wait
    // slightly past the timeout.
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        wait(50);
    }
    return true;
}

QQuickItem* waitForItem(const QString& objectName, int timeoutMs) {
    QQuickItem* found = nullptr;
    // The condition stores each lookup in found, so after a timeout it holds the nullptr of the
    // last try.
    waitFor([&] { return (found = item(objectName)) != nullptr; }, timeoutMs);
    return found;
}

bool tap(const QString& objectName) {
    return tap(waitForItem(objectName));
}

bool tap(QQuickItem* target, std::optional<QPointF> at) {
    QQuickWindow* w = window();
    if (!target || !w) {
        return false;
    }
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, windowPoint(target, at));
    wait(250);
    return true;
}

bool longPress(QQuickItem* target, std::optional<QPointF> at) {
    QQuickWindow* w = window();
    if (!target || !w) {
        return false;
    }
    // Worked out once, so press and release share one point even if the item moves during the
    // hold.
    const QPoint point = windowPoint(target, at);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, point);
    // Events run while the button is down, which lets the press-and-hold timer fire.
    wait(900);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, point);
    wait(250);
    return true;
}

bool type(const QString& objectName, const QString& text) {
    QQuickItem* field = waitForItem(objectName);
    QQuickWindow* w = window();
    if (!field || !w) {
        return false;
    }
    tap(field);
    // The focus may sit on an editor inside the control, which counts as focused. Otherwise the
    // focus is forced, because the keys below go to the window and reach whichever item has it.
    if (!w->activeFocusItem() || !field->isAncestorOf(w->activeFocusItem())) {
        field->forceActiveFocus();
    }
    for (const QChar c : text) {
        QTest::keyClick(w, c.toLatin1());
    }
    wait(150);
    return true;
}

bool set(const QString& objectName, const char* property, const QVariant& value) {
    // Hidden items too: a menu is often shown by setting its visible flag.
    auto* target = qobject_cast<QQuickItem*>(
        findObject([&](QObject* o) { return o->objectName() == objectName; }));
    if (!target) {
        return false;
    }
    // False when the item has no such declared property or the value cannot be converted to its
    // type.
    const bool done = target->setProperty(property, value);
    wait(150);
    return done;
}

bool scrollDown(const QString& objectName, double fraction) {
    QList<QQuickItem*> found = matching([&](QQuickItem* i) {
        return flickable(i) && (objectName.isEmpty() || i->objectName() == objectName);
    });
    if (found.isEmpty()) {
        return false;
    }
    // Without a name: the tallest content, the page's own scroller.
    QQuickItem* target = *std::max_element(found.cbegin(), found.cend(), [](auto* a, auto* b) {
        // Compares how far each one can scroll, not its bare content height: 2000 in a view of 600
        // (1400) wins over 2100 in a view of 800 (1300).
        return a->property("contentHeight").toReal() - a->height() <
               b->property("contentHeight").toReal() - b->height();
    });
    const qreal origin = target->property("originY").toReal();
    const qreal range = target->property("contentHeight").toReal() - target->height();
    // The content fits in the view, so there is nothing to scroll, and the caller is told so.
    if (range <= 0) {
        return false;
    }
    // The origin is added because a ListView's content need not start at 0. With origin 0, content
    // 2000, height 600 and fraction 0.5, contentY becomes 700.
    target->setProperty("contentY", origin + range * std::clamp(fraction, 0.0, 1.0));
    wait(200);
    return true;
}

}  // namespace gallery_gestures
