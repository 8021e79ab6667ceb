#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

// Opening a settings page by its route from a view.
class SettingNavigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Pushes the route on the navigator; nothing when there is none.
    Q_INVOKABLE static void push(const QString& route);
};
