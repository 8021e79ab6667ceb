#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QVariant>

// The birthday wheels' state: the year fixed when the view starts (18 years before the
// current one) and the chosen month and day (0: not chosen).
class BirthdayPickerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant date READ date WRITE setDate NOTIFY changed)
    Q_PROPERTY(int year READ year CONSTANT)
    Q_PROPERTY(int month READ month NOTIFY changed)
    Q_PROPERTY(int day READ day NOTIFY changed)
    Q_PROPERTY(QStringList monthRows READ monthRows CONSTANT)
    Q_PROPERTY(QStringList dayRows READ dayRows CONSTANT)
public:
    explicit BirthdayPickerState(QObject* parent = nullptr);

    QVariant date() const;
    // The birthday known so far seeds the month and day (the wheels still start on row 0).
    void setDate(const QVariant& date);
    int year() const { return m_year; }
    int month() const { return m_month; }
    int day() const { return m_day; }
    QStringList monthRows() const;
    QStringList dayRows() const;

    // A wheel stopped on a row: the birthday to report, or null (row 0 or one still unset).
    Q_INVOKABLE QVariant monthTurned(int row);
    Q_INVOKABLE QVariant dayTurned(int row);

Q_SIGNALS:
    void changed();

private:
    QVariant report(int row) const;

    int m_year;
    int m_month = 0;
    int m_day = 0;
};
