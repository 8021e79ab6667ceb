#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariant>

// What the service pages ask outside their holder: their route argument, the catalogue's
// selection.
class ServiceViews : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Whether the argument carries a service (false: the pages show a new service).
    Q_INVOKABLE static bool hasService(const QVariant& argument);
    // The argument service's name, else the typed name Save handed over, else "".
    Q_INVOKABLE static QString serviceName(const QVariant& argument);
    // Clears the catalogue's selection and closes its detail pane.
    Q_INVOKABLE static void clearSelection();
    // Closes the sheet over the pages.
    Q_INVOKABLE static void closeSheet();
};
