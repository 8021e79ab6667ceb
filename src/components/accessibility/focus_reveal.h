#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQuickItem>

// Scrolls a Flickable the least that shows an item of its content whole (or its top-left
// part when it is larger than the view), as a control the keyboard moved to must be seen.
class FocusReveal : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE static void reveal(QQuickItem* flickable, QQuickItem* item);
};
