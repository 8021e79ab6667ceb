#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QObject>
#include <QVariant>

// The picker rules for the QML views: the time list, the texts and the month grid.
class PickerRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Maps with "text", "hour" and "minute", bounded by the booking hours of `date`.
    Q_INVOKABLE static QVariantList timeEntries(double step, const QVariant& date);
    // The index of the entry equal to `selected`, or -1.
    Q_INVOKABLE static int selectedIndex(double step, const QVariant& date,
                                         const QVariant& selected);
    Q_INVOKABLE static QString dateButtonText(const QVariant& date);
    // Twelve maps with "month" (1-12), "name", "enabled" and "selected".
    Q_INVOKABLE static QVariantList monthCells(const QDateTime& date);
    Q_INVOKABLE static QDateTime moveToMonth(const QDateTime& date, int month);
};
