#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQuickItem>

// What Escape does in the window: the layers above the page stack, topmost first, are
// asked in turn (each a view with a `handleEscape()` function that returns true when it
// has something open and has dealt with the key); the first that answers true ends it.
// A page or sheet closes through its close control: the shallowest shown view inside it
// with a `handleEscape()` function (the page header's back, a sheet header's cancel, a
// frame's close cross) that returns true, so that leaving asks first where that control
// asks.
class EscapeKey : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Offers Escape to the layers in order; true when one took it.
    Q_INVOKABLE static bool dispatch(const QList<QQuickItem*>& layers);
    // Presses the close control of the view; false when it has none that acts.
    Q_INVOKABLE static bool pressClose(QQuickItem* view);

private:
    static bool callEscape(QQuickItem* item);
};
