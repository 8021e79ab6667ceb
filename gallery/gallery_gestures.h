#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QString>
#include <functional>
#include <optional>

// What a sample's `opened` step does on the shown screen, as a user would: find a control
// by its objectName, tap it, type into a field, wait for the screen to follow. Every
// helper works on the application's window and lets the events of the step run.
namespace gallery_gestures {

// The first visible item of this objectName in the window (popups included), or nullptr.
QQuickItem* item(const QString& objectName);
// Every visible item of this objectName, in tree order.
QList<QQuickItem*> items(const QString& objectName);

// Lets the application run for this many milliseconds.
void wait(int milliseconds);
// Lets the application run until the condition holds, at most timeoutMs; whether it held.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 3000);
// Waits for the item to show; nullptr when it does not within timeoutMs.
QQuickItem* waitForItem(const QString& objectName, int timeoutMs = 3000);

// A tap at the item's centre (or at a point inside it); false when it is not shown.
bool tap(const QString& objectName);
bool tap(QQuickItem* item, std::optional<QPointF> at = std::nullopt);
// A long press at the item's centre (or at a point inside it).
bool longPress(QQuickItem* item, std::optional<QPointF> at = std::nullopt);
// Focuses the field and types the text, key by key.
bool type(const QString& objectName, const QString& text);
// Sets a property of the first item of this objectName, shown or hidden.
bool set(const QString& objectName, const char* property, const QVariant& value);
// Scrolls the first visible Flickable (ListView, ScrollView's flickable...) of this
// objectName to its end, or down by a fraction of its content when fraction < 1.
bool scrollDown(const QString& objectName, double fraction = 1.0);

}  // namespace gallery_gestures

namespace gallery_gestures {

// The window's root item, under which every page, sheet and popup lives.
QQuickItem* windowRoot();

// The first object under the window, in the item tree and the objects its items declare,
// that the test accepts.
QObject* findObject(const std::function<bool(QObject*)>& accept);

// The first object of this class under the window (a holder that a page declares).
template <class T>
T* find() {
    return qobject_cast<T*>(findObject([](QObject* o) { return qobject_cast<T*>(o) != nullptr; }));
}

}  // namespace gallery_gestures
