#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDate>
#include <QObject>
#include <QVariantList>

// The month calendar of the report's date dialog: the month on screen, its 42 day cells
// (weeks from Sunday) and the bounds of what can be chosen. It opens on the initial day,
// brought within the bounds.
class ReportCalendarState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The days as "yyyy-MM-dd" texts, so that no time zone shifts them on the way.
    Q_PROPERTY(QString initialDay READ initialDay WRITE setInitialDay NOTIFY changed)
    Q_PROPERTY(QString firstDay READ firstDay WRITE setFirstDay NOTIFY changed)
    Q_PROPERTY(QString lastDay READ lastDay WRITE setLastDay NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // Maps with "day" (number), "iso" ("yyyy-MM-dd"), "inMonth", "enabled", "selected".
    Q_PROPERTY(QVariantList days READ days NOTIFY changed)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY changed)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY changed)
public:
    using QObject::QObject;

    QString initialDay() const { return m_initial.toString(Qt::ISODate); }
    void setInitialDay(const QString& day) { setInitialDate(QDate::fromString(day, Qt::ISODate)); }
    QString firstDay() const { return m_first.toString(Qt::ISODate); }
    void setFirstDay(const QString& day) { setFirstDate(QDate::fromString(day, Qt::ISODate)); }
    QString lastDay() const { return m_last.toString(Qt::ISODate); }
    void setLastDay(const QString& day) { setLastDate(QDate::fromString(day, Qt::ISODate)); }

    QDate initialDate() const { return m_initial; }
    void setInitialDate(const QDate& day);
    QDate firstDate() const { return m_first; }
    void setFirstDate(const QDate& day);
    QDate lastDate() const { return m_last; }
    void setLastDate(const QDate& day);

    // "December 2026".
    QString title() const;
    QVariantList days() const;
    bool canGoBack() const;
    bool canGoForward() const;
    Q_INVOKABLE bool isSelectable(const QDate& day) const;

    // A month, or a year with "shiftYears", back or forward, kept within the bounds.
    Q_INVOKABLE void shiftMonths(int months);
    Q_INVOKABLE void shiftYears(int years);

Q_SIGNALS:
    void changed();

private:
    void showMonthOf(const QDate& day);
    QDate clamped(const QDate& day) const;

    QDate m_initial;
    QDate m_first;
    QDate m_last;
    QDate m_month;  // the first day of the month on screen
};
