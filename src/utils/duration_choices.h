#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>

// The duration drop-downs' lists and choices for QML (see DurationParts).
class DurationChoices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList dayLabels READ dayLabels CONSTANT)
    Q_PROPERTY(QStringList hourLabels READ hourLabels CONSTANT)
    Q_PROPERTY(QStringList minuteLabels READ minuteLabels CONSTANT)
public:
    explicit DurationChoices(QObject* parent = nullptr) : QObject(parent) {}

    QStringList dayLabels() const;
    QStringList hourLabels() const;
    QStringList minuteLabels() const;

    // The selected entry of each list for a duration, -1 for none.
    Q_INVOKABLE int dayIndex(int totalMinutes) const;
    Q_INVOKABLE int hourIndex(int totalMinutes, bool daysShown) const;
    Q_INVOKABLE int minuteIndex(int totalMinutes) const;
    // The duration after choosing entry v of a list.
    Q_INVOKABLE int withDays(int totalMinutes, int v) const;
    Q_INVOKABLE int withHours(int totalMinutes, int v) const;
    Q_INVOKABLE int withMinutePosition(int totalMinutes, int v) const;
};
