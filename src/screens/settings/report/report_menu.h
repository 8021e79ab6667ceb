#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

// The report menu's entries: each opens its report page.
class ReportMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    // Pushes "/payroll" or "/daily"; any other name is ignored.
    Q_INVOKABLE void open(const QString& route) const;
};
