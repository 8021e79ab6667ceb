/*
 * Keeps a month calendar within optional bounds. The setters store a day and pass it through
 * clamped to showMonthOf, which reduces it to the first of its month; the getters derive title,
 * cells and arrows from that month and the bounds. An invalid bound means no limit on that side.
 * The setters may run in any order, because each one works out the month again.
 */
#include "screens/settings/report/report_calendar_state.h"

#include <QLocale>
#include <QVariantMap>

void ReportCalendarState::setInitialDate(const QDate& day) {
    m_initial = day;
    showMonthOf(clamped(day));
}

// Keeps the month on screen where the new bound allows: with March shown, a first day of 15 March
// stays on March, while 10 May moves to May.
void ReportCalendarState::setFirstDate(const QDate& day) {
    m_first = day;
    showMonthOf(clamped(m_month.isValid() ? m_month : m_initial));
}

// Starts again from the initial day, so an initial 10 May with a last day of 20 April shows April.
void ReportCalendarState::setLastDate(const QDate& day) {
    m_last = day;
    showMonthOf(clamped(m_initial.isValid() ? m_initial : m_month));
}

// An invalid day becomes today. The last day is applied second, so it wins if the bounds cross.
QDate ReportCalendarState::clamped(const QDate& day) const {
    QDate out = day.isValid() ? day : QDate::currentDate();
    if (m_first.isValid() && out < m_first) {
        out = m_first;
    }
    if (m_last.isValid() && out > m_last) {
        out = m_last;
    }
    return out;
}

void ReportCalendarState::showMonthOf(const QDate& day) {
    if (!day.isValid()) {
        return;
    }
    m_month = QDate(day.year(), day.month(), 1);
    // Sent even when the month is unchanged, since a setter may have moved a bound or the selected
    // day, which alters the cells.
    Q_EMIT changed();
}

QString ReportCalendarState::title() const {
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(m_month, QStringLiteral("MMMM yyyy"));
}

bool ReportCalendarState::isSelectable(const QDate& day) const {
    return day.isValid() && (!m_first.isValid() || day >= m_first) &&
           (!m_last.isValid() || day <= m_last);
}

// dayOfWeek runs from 1 for Monday to 7 for Sunday, and % 7 turns Sunday into 0. 1 December 2026
// is a Tuesday, so the grid starts two days earlier, on 29 November.
QVariantList ReportCalendarState::days() const {
    QVariantList cells;
    if (!m_month.isValid()) {
        return cells;
    }
    // Sunday is column 0.
    const QDate gridStart = m_month.addDays(-(m_month.dayOfWeek() % 7));
    // Six full weeks, because up to 6 leading days plus 31 make 37, more than five weeks hold.
    for (int i = 0; i < 42; ++i) {
        const QDate day = gridStart.addDays(i);
        cells.append(QVariantMap{{QStringLiteral("day"), day.day()},
                                 {QStringLiteral("iso"), day.toString(Qt::ISODate)},
                                 {QStringLiteral("inMonth"), day.month() == m_month.month()},
                                 {QStringLiteral("enabled"), isSelectable(day)},
                                 {QStringLiteral("selected"), day == m_initial}});
    }
    return cells;
}

bool ReportCalendarState::canGoBack() const {
    return m_month.isValid() &&
           (!m_first.isValid() || m_month > QDate(m_first.year(), m_first.month(), 1));
}

// Compares the next month's first day with the bound: from November, a last day of 30 November
// stops here and 1 December allows the step.
bool ReportCalendarState::canGoForward() const {
    return m_month.isValid() && (!m_last.isValid() || m_month.addMonths(1) <= m_last);
}

// A step past a bound lands on the bound's month instead of being refused: March 2026 plus 12 with
// a last day of 20 November 2026 gives November 2026.
void ReportCalendarState::shiftMonths(int months) {
    if (!m_month.isValid()) {
        return;
    }
    const QDate target = m_month.addMonths(months);
    // Within the bounds by month: the first month may start before the first day.
    QDate month = target;
    if (m_first.isValid() && month < QDate(m_first.year(), m_first.month(), 1)) {
        month = QDate(m_first.year(), m_first.month(), 1);
    }
    if (m_last.isValid() && month > QDate(m_last.year(), m_last.month(), 1)) {
        month = QDate(m_last.year(), m_last.month(), 1);
    }
    if (month != m_month) {
        m_month = month;
        Q_EMIT changed();
    }
}

void ReportCalendarState::shiftYears(int years) {
    shiftMonths(years * 12);
}
