#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQuickItem>
#include <QRectF>

// Scrolls a Flickable the least that shows an item of its content whole (or its top-left
// part when it is larger than the view), as a control the keyboard moved to must be seen.
class FocusReveal : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE static void reveal(QQuickItem* flickable, QQuickItem* item);
    // The same for a box of the content (content coordinates), as for a place whose item
    // is only made once it is near the view.
    Q_INVOKABLE static void revealBox(QQuickItem* flickable, const QRectF& box);
};
