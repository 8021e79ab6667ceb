#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QVariantList>
#include <functional>
#include <vector>

#include "core/events/event_bus.h"

class AppointmentListCubit;
class DayOfCalendarCubit;
class ModifyAptCubit;

// The calendar's header: the week/month strip (Monday first, 2024..2050) with its day
// cells and count badges, the "TODAY" box, the month and year choices and the view switch.
// The strip's pages are numbered from the first week (or month) of 2024.
class CalendarHeaderModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the calendar tab")
    Q_PROPERTY(bool monthFormat READ monthFormat NOTIFY changed)
    Q_PROPERTY(bool staffWeekMode READ staffWeekMode NOTIFY changed)
    Q_PROPERTY(bool showCounts READ showCounts NOTIFY changed)
    Q_PROPERTY(bool agenda READ agenda NOTIFY viewChanged)
    Q_PROPERTY(bool todaySelected READ todaySelected NOTIFY changed)
    Q_PROPERTY(QString monthText READ monthText NOTIFY changed)
    Q_PROPERTY(QString yearText READ yearText NOTIFY changed)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY changed)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY changed)
    Q_PROPERTY(int rows READ rows NOTIFY changed)
    // Bumped on every change the day cells show (day, counts, flag, format).
    Q_PROPERTY(int revision READ revision NOTIFY changed)
public:
    static constexpr int kFirstYear = 2024;
    static constexpr int kLastYear = 2050;

    CalendarHeaderModel(DayOfCalendarCubit& day, AppointmentListCubit& list, ModifyAptCubit& modify,
                        QObject* parent = nullptr);
    ~CalendarHeaderModel() override;

    // The badge of a count: nothing below 1, "99+" from 100.
    static QString badgeText(int count);
    // Whether a cell shows its badge: with the display flag, and always on the selected day.
    static bool badgeShown(bool flag, bool selected) { return flag || selected; }
    // The year dialog's choice: the first day of the selected day's month in that year, or
    // the present moment when that lies before it.
    static QDateTime yearPick(const QDate& selected, int year, const QDateTime& now);
    // The strip's page holding the date (clamped to the strip's range).
    static int pageOf(const QDate& date, bool monthFormat);
    // The first day shown by a page (a Monday, or the first of a month).
    static QDate pageStart(int page, bool monthFormat);

    bool monthFormat() const { return m_month; }
    bool staffWeekMode() const;
    bool showCounts() const { return m_showCounts; }
    bool agenda() const;
    bool todaySelected() const;
    QString monthText() const;
    QString yearText() const;
    int pageCount() const;
    int currentPage() const;
    // Week rows of the current page (1 in week format).
    int rows() const;
    int revision() const { return m_revision; }

    // The cells of a page: maps with "day", "key" (yyyy-MM-dd), "label", "inMonth",
    // "today", "selected", "badge" (empty when hidden); weeks start on Monday.
    Q_INVOKABLE QVariantList cells(int page) const;
    Q_INVOKABLE void pickDay(const QString& key);
    // The strip settled on a page; another page than the selected day's moves the day.
    Q_INVOKABLE void pageShown(int page);
    Q_INVOKABLE void previousPage();
    Q_INVOKABLE void nextPage();
    Q_INVOKABLE void toggleFormat();
    Q_INVOKABLE void goToday();
    Q_INVOKABLE void switchView();
    Q_INVOKABLE void chooseMonth();
    Q_INVOKABLE void chooseYear();

    // What the dialogs apply when they close with a value.
    void applyMonth(const QDateTime& picked);
    void applyYear(int year);

Q_SIGNALS:
    void changed();
    // The calendar switched between the day grid and the agenda.
    void viewChanged();

private:
    void bump();
    QDate selected() const;

    DayOfCalendarCubit& m_day;
    AppointmentListCubit& m_list;
    ModifyAptCubit& m_modify;
    bool m_month = false;
    bool m_showCounts = true;
    int m_revision = 0;
    QMap<QString, int> m_counts;
    std::vector<EventBus::Subscription> m_subscriptions;
};
