/*
 * Turns the selected day, the month counts and the view type held by three cubits into pages and
 * cells, and turns taps and dialog choices back into calls on those cubits. The selected day is
 * not stored here: a pick goes to m_day, whose stateChanged leads to bump(), and the properties
 * are then read afresh. Page numbers depend on m_month, so the same number stands for different
 * dates in the two formats.
 */
#include "screens/appointment_list/widgets/header/calendar_header_model.h"

#include <QLocale>
#include <QPointer>
#include <algorithm>

#include "constants/data_constants.h"
#include "core/di/get_it.h"
#include "core/events/ui_events.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "screens/appointment_list/cubits/appointment_list_cubit.h"
#include "screens/appointment_list/cubits/modify_apt_cubit.h"
#include "screens/appointment_list/day_of_calendar_cubit.h"
#include "screens/create_appointment/widgets/picker_values.h"
#include "utils/app_utils.h"
#include "utils/date_time_utils.h"
#include "utils/dialog_utils.h"

namespace {

const QUrl kMonthDialog(
    QStringLiteral("qrc:/qt/qml/Plumeo/screens/create_appointment/widgets/SelectMonthDialog.qml"));
const QUrl kYearDialog(
    QStringLiteral("qrc:/qt/qml/Plumeo/screens/create_appointment/widgets/SelectYearDialog.qml"));

// 1 January 2024 is a Monday: the strip's first week starts there.
const QDate kFirst(CalendarHeaderModel::kFirstYear, 1, 1);
const QDate kLast(CalendarHeaderModel::kLastYear, 12, 31);

// dayOfWeek() runs from 1 for Monday to 7 for Sunday, so a Monday maps to itself and a Sunday goes
// back six days.
QDate mondayOf(const QDate& d) {
    return d.addDays(-(d.dayOfWeek() - 1));
}

}  // namespace

CalendarHeaderModel::CalendarHeaderModel(DayOfCalendarCubit& day, AppointmentListCubit& list,
                                         ModifyAptCubit& modify, QObject* parent)
    : QObject(parent), m_day(day), m_list(list), m_modify(modify) {
    // Without a registered manager or a stored value, the counts are shown.
    if (getIt().isRegistered<SharedPrefManager>()) {
        m_showCounts = getIt()
                           .get<SharedPrefManager>()
                           ->getBool(PrefKeys::defaultDisplayAptCount)
                           .value_or(true);
    }
    m_subscriptions.push_back(EventBusManager::eventBus().on<SetDisplayAppointmentCount>(
        this, [this](const SetDisplayAppointmentCount& e) {
            m_showCounts = e.isShow;
            bump();
        }));
    connect(&m_day, &BaseCubit::stateChanged, this, &CalendarHeaderModel::bump);
    // Only new counts change the cells; the calendar's other changes leave them be.
    connect(&m_list, &BaseCubit::stateChanged, this, [this] {
        const auto& counts = m_list.state().monthCounts;
        // Compares the maps' shared data, not their contents, so the check is cheap. Keeping a
        // copy in m_counts makes a later write to the state's map detach, which is how the change
        // is noticed here.
        if (!counts.isSharedWith(m_counts)) {
            m_counts = counts;
            bump();
        }
    });
    // The view switch changes only its own icon: the strip's cells stay as they are.
    connect(&m_modify, &BaseCubit::stateChanged, this, [this] {
        if (m_modify.state().kind == ModifyAptState::Kind::AppointmentViewState) {
            Q_EMIT viewChanged();
        }
    });
}

CalendarHeaderModel::~CalendarHeaderModel() = default;

void CalendarHeaderModel::bump() {
    ++m_revision;
    Q_EMIT changed();
}

QString CalendarHeaderModel::badgeText(int count) {
    if (count < 1) {
        return {};
    }
    return count >= 100 ? QStringLiteral("99+") : QString::number(count);
}

// With May 2025 selected and now at 10 June 2025, the year 2025 gives 1 May, which is past, so now
// is returned; 2026 gives 1 May 2026.
QDateTime CalendarHeaderModel::yearPick(const QDate& selected, int year, const QDateTime& now) {
    const QDateTime first = QDate(year, selected.month(), 1).startOfDay();
    return first < now ? now : first;
}

// March 2025 in month format is 1 * 12 + 3 - 1 = page 14. In week format 10 January 2024, a
// Wednesday, goes back to Monday the 8th, 7 days after kFirst, so page 1.
int CalendarHeaderModel::pageOf(const QDate& date, bool monthFormat) {
    const QDate d = std::clamp(date, kFirst, kLast);
    if (monthFormat) {
        return (d.year() - kFirstYear) * 12 + d.month() - 1;
    }
    return static_cast<int>(kFirst.daysTo(mondayOf(d)) / 7);
}

// The inverse of pageOf: month page 14 gives 2024 + 1 and 14 % 12 + 1 = 3, so 1 March 2025. The
// page is not checked here; cells() and pageShown() do that first.
QDate CalendarHeaderModel::pageStart(int page, bool monthFormat) {
    if (monthFormat) {
        return QDate(kFirstYear + page / 12, page % 12 + 1, 1);
    }
    return kFirst.addDays(7LL * page);
}

QDate CalendarHeaderModel::selected() const {
    return m_day.state().date.date();
}

bool CalendarHeaderModel::staffWeekMode() const {
    return DataConstants::role == QStringLiteral("Staff") && AppUtils::isMobile() && !m_month;
}

bool CalendarHeaderModel::agenda() const {
    return m_modify.viewType() == ViewType::agenda;
}

bool CalendarHeaderModel::todaySelected() const {
    return selected() == DateTimeUtils::shopToday();
}

QString CalendarHeaderModel::monthText() const {
    return QLocale(QLocale::English, QLocale::UnitedStates)
               .toString(selected(), QStringLiteral("MMM")) +
           QLatin1Char(' ');
}

QString CalendarHeaderModel::yearText() const {
    return QString::number(selected().year());
}

// Pages count from 0, hence the + 1: 27 years of months make 324 pages.
int CalendarHeaderModel::pageCount() const {
    return pageOf(kLast, m_month) + 1;
}

int CalendarHeaderModel::currentPage() const {
    return pageOf(selected(), m_month);
}

int CalendarHeaderModel::rows() const {
    if (!m_month) {
        return 1;
    }
    const QDate first = pageStart(currentPage(), true);
    // Days before the 1st in its week plus the days of the month. September 2024 starts on a
    // Sunday: 6 + 30 = 36 cells, and (36 + 6) / 7 rounds up to 6 rows.
    const int cells = first.dayOfWeek() - 1 + first.daysInMonth();
    return (cells + 6) / 7;
}

QVariantList CalendarHeaderModel::cells(int page) const {
    QVariantList out;
    if (page < 0 || page >= pageCount()) {
        return out;
    }
    const QDate start = pageStart(page, m_month);
    const QDate first = m_month ? mondayOf(start) : start;
    int count = 7;
    if (m_month) {
        // Whole weeks, by the same rounding as rows(), so the edges are filled from the
        // neighbouring months: September 2024 gets 42 cells, from 26 August to 6 October.
        count = ((start.dayOfWeek() - 1 + start.daysInMonth() + 6) / 7) * 7;
    }
    const QDate today = DateTimeUtils::shopToday();
    const QDate sel = selected();
    const auto& counts = m_list.state().monthCounts;
    for (int i = 0; i < count; ++i) {
        const QDate d = first.addDays(i);
        const bool isSelected = d == sel;
        // A day without an entry counts as 0, which badgeText() turns into an empty badge.
        const QString badge = badgeShown(m_showCounts, isSelected)
                                  ? badgeText(counts.value(AppointmentListCubit::dayKeyFor(d), 0))
                                  : QString();
        out.append(
            QVariantMap{{QStringLiteral("day"), d.day()},
                        {QStringLiteral("key"), d.toString(Qt::ISODate)},
                        {QStringLiteral("label"), QLocale(QLocale::English, QLocale::UnitedStates)
                                                      .toString(d, QStringLiteral("d MMMM yyyy"))},
                        {QStringLiteral("inMonth"), !m_month || d.month() == start.month()},
                        {QStringLiteral("today"), d == today},
                        {QStringLiteral("selected"), isSelected},
                        {QStringLiteral("badge"), badge}});
    }
    return out;
}

void CalendarHeaderModel::pickDay(const QString& key) {
    const QDate day = QDate::fromString(key, Qt::ISODate);
    // The last week page also shows 1 January 2051, which lies past kLast and so cannot be picked.
    if (!day.isValid() || day < kFirst || day > kLast) {
        return;
    }
    // The picked day keeps the selected moment's time of day.
    m_day.onChanged(QDateTime(day, m_day.state().date.time()));
}

void CalendarHeaderModel::pageShown(int page) {
    // The current page is ignored so that a strip that merely follows the selected day does not
    // move it to the page's first day: with Wednesday 10 January 2024 selected, a report of week
    // page 1 changes nothing.
    if (page < 0 || page >= pageCount() || page == currentPage()) {
        return;
    }
    m_day.onPageChange(QDateTime(pageStart(page, m_month), m_day.state().date.time()));
}

// On page 0 this passes -1, which pageShown() ignores; nextPage() stops at the last page in the
// same way.
void CalendarHeaderModel::previousPage() {
    pageShown(currentPage() - 1);
}

void CalendarHeaderModel::nextPage() {
    pageShown(currentPage() + 1);
}

// The selected day stays as it is; the page count, current page and cells follow from it in the
// new format once changed is emitted.
void CalendarHeaderModel::toggleFormat() {
    m_month = !m_month;
    bump();
}

void CalendarHeaderModel::goToday() {
    m_day.onChanged(DateTimeUtils::asWallClock(DateTimeUtils::shopNow()));
}

void CalendarHeaderModel::switchView() {
    if (agenda()) {
        // The selected day is loaded for the grid before the grid comes back.
        m_list.onChangeDate();
        m_modify.onChangeAptView(ViewType::day);
    } else {
        m_modify.onChangeAptView(ViewType::agenda);
    }
}

void CalendarHeaderModel::applyMonth(const QDateTime& picked) {
    if (picked.isValid()) {
        m_day.onChanged(picked);
    }
}

void CalendarHeaderModel::applyYear(int year) {
    if (year >= kFirstYear && year <= kLastYear) {
        m_day.onChanged(
            yearPick(selected(), year, DateTimeUtils::asWallClock(DateTimeUtils::shopNow())));
    }
}

void CalendarHeaderModel::chooseMonth() {
    QPointer<CalendarHeaderModel> self(this);
    const QVariantMap props{{QStringLiteral("date"), m_day.state().date}};
    auto shown = DialogUtils::showMyDiaLog(kMonthDialog, props);
    // The guard and the task are passed as parameters because a coroutine keeps those in its own
    // frame, while captures would die with this temporary lambda. The guard is tested after the
    // await, since the header may be gone when the dialog closes.
    [](QPointer<CalendarHeaderModel> self, QCoro::Task<QVariant> shown) -> QCoro::Task<> {
        const QVariant value = co_await std::move(shown);
        const std::optional<QDateTime> picked = picker_values::dateOf(value);
        if (self && picked) {
            self->applyMonth(*picked);
        }
    }(self, std::move(shown));
}

void CalendarHeaderModel::chooseYear() {
    QVariantList years;
    for (int y = kFirstYear; y <= kLastYear; ++y) {
        years.append(y);
    }
    QPointer<CalendarHeaderModel> self(this);
    const QVariantMap props{{QStringLiteral("years"), years},
                            {QStringLiteral("selectedYear"), selected().year()}};
    auto shown = DialogUtils::showMyDiaLog(kYearDialog, props);
    [](QPointer<CalendarHeaderModel> self, QCoro::Task<QVariant> shown) -> QCoro::Task<> {
        const QVariant picked = co_await std::move(shown);
        if (self && picked.isValid() && !picked.isNull()) {
            // toInt() gives 0 for a value that is not a number, and the range check in applyYear()
            // drops it.
            self->applyYear(picked.toInt());
        }
    }(self, std::move(shown));
}
