/*
 * Keeps the focused moment and the month on screen for a calendar, and computes the day cells from
 * them on demand. Paging moves only the shown month, while the first date and the month or year
 * choices go through focus(), which moves both. The first and last selectable days limit the
 * paging and decide which cells are enabled. The two dialog choices wait in coroutines and apply
 * the pick afterwards.
 */
#include "screens/create_appointment/widgets/calendar_popover_state.h"

#include <QPointer>

#include "screens/create_appointment/widgets/picker_rules.h"
#include "screens/create_appointment/widgets/picker_values.h"
#include "utils/dialog_utils.h"

namespace {

const QUrl kMonthDialog(
    QStringLiteral("qrc:/qt/qml/Plumeo/screens/create_appointment/widgets/SelectMonthDialog.qml"));
const QUrl kYearDialog(
    QStringLiteral("qrc:/qt/qml/Plumeo/screens/create_appointment/widgets/SelectYearDialog.qml"));

// Numbers the months consecutively so that pages compare across years: December 2025 gives 24311
// and January 2026 gives 24312.
int monthIndex(int year, int month) {
    return year * 12 + (month - 1);
}

}  // namespace

// The page starts on the present month but m_started stays false, so date() is undefined until
// something calls focus().
CalendarPopoverState::CalendarPopoverState(QObject* parent)
    : QObject(parent), m_focus(picker_values::now()) {
    m_year = m_focus.date().year();
    m_month = m_focus.date().month();
}

QVariant CalendarPopoverState::date() const {
    return m_started ? QVariant(m_focus) : QVariant();
}

void CalendarPopoverState::setDate(const QVariant& date) {
    // A month or year choice also sets m_started, so a date written after it is ignored too,
    // without a signal.
    if (m_started) {
        return;
    }
    const std::optional<QDateTime> given = picker_values::dateOf(date);
    focus(given ? *given : picker_values::now());
}

QVariant CalendarPopoverState::firstDay() const {
    return m_firstDay ? QVariant(*m_firstDay) : QVariant();
}

void CalendarPopoverState::setFirstDay(const QVariant& firstDay) {
    m_firstDay = picker_values::dateOf(firstDay);
    Q_EMIT pageChanged();
}

// The fields are written before the first signal, so a handler of focusChanged already reads the
// new month. Both signals are needed, because the day cells carry the focused flag but notify
// through pageChanged.
void CalendarPopoverState::focus(const QDateTime& date) {
    m_started = true;
    m_focus = date;
    m_year = date.date().year();
    m_month = date.date().month();
    Q_EMIT focusChanged();
    Q_EMIT pageChanged();
}

QString CalendarPopoverState::monthTitle() const {
    return picker_rules::monthNames().value(m_month - 1);
}

QString CalendarPopoverState::yearTitle() const {
    return QString::number(m_year);
}

QDate CalendarPopoverState::firstSelectable() const {
    return picker_rules::firstSelectableDay(m_firstDay, picker_values::now());
}

bool CalendarPopoverState::isSelectable(const QDate& day) const {
    return day.isValid() && day >= firstSelectable() && day <= picker_rules::lastSelectableDay();
}

QVariantList CalendarPopoverState::days() const {
    // For January 2026 the 1st is a Thursday, dayOfWeek() 4, so the grid starts four days earlier,
    // on Sunday 28 December 2025.
    const QDate first(m_year, m_month, 1);
    // Sunday first: dayOfWeek() is 7 for Sunday.
    const QDate start = first.addDays(-(first.dayOfWeek() % 7));
    const QDate today = picker_values::now().date();
    QVariantList cells;
    // Six weeks fit every month: up to 6 leading days plus 31 make 37 cells, more than five weeks
    // hold.
    for (int i = 0; i < 42; ++i) {
        const QDate day = start.addDays(i);
        cells.append(QVariantMap{{QStringLiteral("day"), day.day()},
                                 {QStringLiteral("date"), day.startOfDay()},
                                 {QStringLiteral("inMonth"), day.month() == m_month},
                                 {QStringLiteral("enabled"), isSelectable(day)},
                                 {QStringLiteral("focused"), day == m_focus.date()},
                                 {QStringLiteral("today"), day == today}});
    }
    return cells;
}

bool CalendarPopoverState::canGoBack() const {
    const QDate first = firstSelectable();
    return monthIndex(m_year, m_month) > monthIndex(first.year(), first.month());
}

bool CalendarPopoverState::canGoForward() const {
    const QDate last = picker_rules::lastSelectableDay();
    return monthIndex(m_year, m_month) < monthIndex(last.year(), last.month());
}

void CalendarPopoverState::previous() {
    if (!canGoBack()) {
        return;
    }
    const QDate moved = QDate(m_year, m_month, 1).addMonths(-1);
    m_year = moved.year();
    m_month = moved.month();
    Q_EMIT pageChanged();
}

void CalendarPopoverState::next() {
    if (!canGoForward()) {
        return;
    }
    const QDate moved = QDate(m_year, m_month, 1).addMonths(1);
    m_year = moved.year();
    m_month = moved.month();
    Q_EMIT pageChanged();
}

void CalendarPopoverState::applyMonthChoice(const QDateTime& picked) {
    if (picked.isValid()) {
        focus(picked);
    }
}

void CalendarPopoverState::applyYearChoice(int year) {
    // The focus keeps its month and day in the new year unless that lies in the past. With now at
    // 1 June 2026, a focus on 10 March 2027 moved to 2026 becomes 1 June 2026.
    focus(picker_rules::yearChoice(picker_rules::moveToYear(m_focus, year), picker_values::now()));
}

void CalendarPopoverState::chooseMonth() {
    QPointer<CalendarPopoverState> self(this);
    // The lambda takes its data as parameters because a coroutine keeps those in its frame, while
    // captures would die with the temporary lambda. The QPointer turns null if this object is
    // destroyed during the wait.
    [](QPointer<CalendarPopoverState> self, QCoro::Task<QVariant> shown) -> QCoro::Task<> {
        const std::optional<QDateTime> picked = picker_values::dateOf(co_await std::move(shown));
        if (self && picked) {
            self->applyMonthChoice(*picked);
        }
    }(self, DialogUtils::showMyDiaLog(kMonthDialog, {{QStringLiteral("date"), m_focus}}));
}

void CalendarPopoverState::chooseYear() {
    QVariantList years;
    for (const int year : picker_rules::selectableYears(firstSelectable())) {
        years.append(year);
    }
    QPointer<CalendarPopoverState> self(this);
    [](QPointer<CalendarPopoverState> self, QCoro::Task<QVariant> shown) -> QCoro::Task<> {
        const QVariant picked = co_await std::move(shown);
        // toInt() would turn an invalid or null result into year 0, so such a result leaves the
        // focus alone.
        if (self && picked.isValid() && !picked.isNull()) {
            self->applyYearChoice(picked.toInt());
        }
    }(self, DialogUtils::showMyDiaLog(kYearDialog,
                                      {{QStringLiteral("years"), years},
                                       {QStringLiteral("selectedYear"), m_focus.date().year()}}));
}
