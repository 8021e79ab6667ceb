#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

// How the kiosk's screens arrange themselves for a window width. From 600 logical pixels
// the phone screen's two panes stand side by side (each half then holds the keypad at its
// full key size); a narrower window, a phone held upright, stacks them, and the detail
// steps fit their titles in two lines and give their fields the width of the page.
class KioskLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr qreal kSideBySideFrom = 600;

    using QObject::QObject;

    Q_INVOKABLE static bool compact(qreal windowWidth);
};
