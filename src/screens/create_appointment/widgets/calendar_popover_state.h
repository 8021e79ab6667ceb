#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QVariant>
#include <optional>

// The month calendar of the date popover: the focused day (taken from `date` once),
// the month on screen and its 42 day cells, the first selectable day (`firstDay`, else
// the device's today) and the month and year choices.
class CalendarPopoverState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant date READ date WRITE setDate NOTIFY focusChanged)
    Q_PROPERTY(QVariant firstDay READ firstDay WRITE setFirstDay NOTIFY pageChanged)
    Q_PROPERTY(QDateTime focusDate READ focusDate NOTIFY focusChanged)
    Q_PROPERTY(int shownYear READ shownYear NOTIFY pageChanged)
    Q_PROPERTY(int shownMonth READ shownMonth NOTIFY pageChanged)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY pageChanged)
    Q_PROPERTY(QString yearTitle READ yearTitle NOTIFY pageChanged)
    Q_PROPERTY(QVariantList days READ days NOTIFY pageChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY pageChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY pageChanged)
public:
    explicit CalendarPopoverState(QObject* parent = nullptr);

    QVariant date() const;
    // Only the first date given focuses the calendar; later ones are not followed.
    void setDate(const QVariant& date);
    QVariant firstDay() const;
    void setFirstDay(const QVariant& firstDay);

    QDateTime focusDate() const { return m_focus; }
    int shownYear() const { return m_year; }
    int shownMonth() const { return m_month; }
    QString monthTitle() const;
    QString yearTitle() const;
    // Maps with "day", "date" (midnight of that day), "inMonth", "enabled", "focused"
    // and "today"; weeks start on Sunday.
    QVariantList days() const;
    bool canGoBack() const;
    bool canGoForward() const;

    QDate firstSelectable() const;

    Q_INVOKABLE void previous();
    Q_INVOKABLE void next();
    // Whether the day can be tapped.
    Q_INVOKABLE bool isSelectable(const QDate& day) const;
    // "Select Month" / "Select Year": the closing date moves the focus.
    Q_INVOKABLE void chooseMonth();
    Q_INVOKABLE void chooseYear();

    // What the choices apply; reachable for hosts that pick by other means.
    void applyMonthChoice(const QDateTime& picked);
    void applyYearChoice(int year);

Q_SIGNALS:
    void focusChanged();
    void pageChanged();

private:
    void focus(const QDateTime& date);

    bool m_started = false;
    QDateTime m_focus;
    std::optional<QDateTime> m_firstDay;
    int m_year = 2000;
    int m_month = 1;
};
