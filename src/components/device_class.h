#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

// The layout class of the window: a tablet when its shortest side, in logical pixels,
// is at least 550 (or is not a number), else a phone. QML binds to it with the window's
// size so that a resize can switch the layout.
class DeviceClass : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE static bool isTabletSize(qreal width, qreal height);
};
