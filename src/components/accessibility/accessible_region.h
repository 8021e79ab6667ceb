#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQuickItem>
#include <QString>

// Makes an item a named region of the accessibility tree (a pane), as a screen reader
// says it when the focus comes into it. Given to each page a panel loads rather than to
// the panel itself, so that a panel changing its page (a detail turning into a checkout)
// shows a new region, which a screen reader announces, not the old one renamed.
class AccessibleRegion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // An item whose QML gives it a role of its own keeps it and takes the name only.
    Q_INVOKABLE static void mark(QQuickItem* item, const QString& name);
};
