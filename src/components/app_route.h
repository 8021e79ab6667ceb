#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

// Closing the current page from a view component (back chevrons, close crosses).
class AppRoute : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Pops the navigator's top page; nothing when there is no navigator.
    Q_INVOKABLE static void pop();
};
