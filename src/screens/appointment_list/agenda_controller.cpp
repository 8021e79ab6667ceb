/*
 * Lays out one week of appointments as a single scrolling list, with a header per day and cards
 * below it, and exposes just the rows near the viewport as a model. A week is built in steps:
 * sizes for all rows, the jump offset, the rows on screen, and after the next frame the day loads,
 * whose results come back as a new layout. Scrolling feeds the offset in; once following is on,
 * the section at the top selects its day in the day cubit. Taps and additions are passed to the
 * modify cubit.
 */
#include "screens/appointment_list/agenda_controller.h"

#include <QLocale>
#include <QPointer>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "components/selection_dialog/dialog_selection_view.h"
#include "constants/data_constants.h"
#include "screens/appointment_list/cubits/appointment_list_cubit.h"
#include "screens/appointment_list/cubits/modify_apt_cubit.h"
#include "screens/appointment_list/day_of_calendar_cubit.h"
#include "screens/appointment_list/repositories/staff_repo.h"
#include "utils/app_clock.h"
#include "utils/app_utils.h"
#include "utils/haptics.h"

namespace {

// Staff a booking can be made for: "Anyone" lanes are nobody.
QList<StaffModel> bookableStaff(const QList<StaffModel>& staffs) {
    QList<StaffModel> out;
    for (const StaffModel& s : staffs) {
        // Either id can mark an "Anyone" lane, so both must be clear of it.
        if (!StaffRepo::isAnyoneId(s.id) && !StaffRepo::isAnyoneId(s.staffId())) {
            out.append(s);
        }
    }
    return out;
}

}  // namespace

// The three cubits are borrowed and must outlive the controller. The first week is built here, but
// the jump to its day waits for start().
AgendaController::AgendaController(AppointmentListCubit& list, DayOfCalendarCubit& day,
                                   ModifyAptCubit& modify, AgendaEnv env, QObject* parent)
    : QAbstractListModel(parent),
      m_list(list),
      m_day(day),
      m_modify(modify),
      m_env(std::move(env)) {
    if (!m_env.random) {
        m_env.random = [](int n) {
            return static_cast<int>(QRandomGenerator::global()->bounded(n));
        };
    }
    m_followTimer.setSingleShot(true);
    m_followTimer.setInterval(m_env.followDelayMs);
    connect(&m_followTimer, &QTimer::timeout, this, [this] { m_following = true; });
    m_loadTimer.setSingleShot(true);
    m_loadTimer.setInterval(kLoadDelayMs);
    connect(&m_loadTimer, &QTimer::timeout, this, &AgendaController::startLoads);
    connect(&m_day, &BaseCubit::stateChanged, this, &AgendaController::onDay);
    connect(&m_list, &BaseCubit::stateChanged, this, &AgendaController::onList);
    connect(&m_modify, &BaseCubit::stateChanged, this, [this] {
        const ModifyAptState& st = m_modify.state();
        if (st.kind != ModifyAptState::Kind::SelectedAptState) {
            return;  // other selection states keep the last mark
        }
        // A selection without an appointment clears the mark.
        m_selectedId = st.appointment ? st.appointment->id.value_or(QString()) : QString();
        if (!m_visible.isEmpty()) {
            Q_EMIT dataChanged(index(0), index(static_cast<int>(m_visible.size()) - 1), {Selected});
        }
    });
    // The selection may predate the connection above, so the current state is read once as well.
    if (m_modify.state().kind == ModifyAptState::Kind::SelectedAptState &&
        m_modify.state().appointment) {
        m_selectedId = m_modify.state().appointment->id.value_or(QString());
    }
    buildWeek(m_day.state().date);
}

AgendaController::~AgendaController() = default;

// Qt counts Monday as 1 and Sunday as 7: a Wednesday goes back 2 days, a Sunday 6.
QList<QDateTime> AgendaController::weekOf(const QDateTime& date) {
    const QDateTime monday = date.addDays(-(date.date().dayOfWeek() - 1));
    QList<QDateTime> out;
    for (int i = 0; i < 7; ++i) {
        out.append(monday.addDays(i));
    }
    return out;
}

QString AgendaController::titleOf(const QDateTime& date) {
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(date.date(), QStringLiteral("dddd, MMMM d"));
}

// An unblocked card with two service rows, a note and a time is 29 + 32 + 15 + 15 = 91 high; a
// blocked one with neither comes to 29 and is raised to 56.
double AgendaController::cardHeight(const AppointmentCard& look) {
    double h = 12 + 17;  // padding and the customer row
    if (!look.blocked) {
        h += 16.0 * std::max<qsizetype>(1, look.serviceRows.size());
    }
    h += look.noteText.isEmpty() ? 0 : 15;
    h += look.timeText.isEmpty() ? 0 : 15;
    return std::max(56.0, h);
}

// Lets the layout size each card without building its look. Only row counts and emptiness matter,
// hence the placeholder texts. Two included items give three service rows, so 29 + 48 = 77 without
// note or time. A change to the rows of a card must be made here too, or cards overlap or leave
// gaps.
double AgendaController::cardHeight(const AppointmentModel& apt) {
    // The rows a card shows, as AppointmentCard::of decides them.
    AppointmentCard rows;
    rows.blocked = apt.type == QStringLiteral("BLOCKED");
    const auto& meta = apt.metadata;
    if (!rows.blocked) {
        const qsizetype extras =
            meta && meta->includedItems ? meta->includedItems->size() : qsizetype(0);
        rows.serviceRows = QStringList(1 + extras, QString());
    }
    if (meta && meta->note && !meta->note->isEmpty()) {
        rows.noteText = QStringLiteral("*");
    }
    if (!apt.isAptLessThan15Minute() && apt.fromDate) {
        rows.timeText = QStringLiteral("-");
    }
    return cardHeight(rows);
}

bool AgendaController::readOnly() const {
    return DataConstants::isReadOnly();
}

// The order matters: the jump target needs the section tops from layout, and updateVisible needs
// the new offset. Following is off first, so scroll reports during the change select no day.
void AgendaController::buildWeek(const QDateTime& around) {
    m_followTimer.stop();
    m_following = false;
    m_week = weekOf(around);
    // Without a margin just the rows on screen are built before the first frame; startLoads widens
    // it.
    m_rowMargin = 0;
    // The rows are made where the list is about to jump, not at the top of the week first.
    layout(false);
    m_viewY = jumpTarget(selectedSection());
    updateVisible();
    // What is loaded shows first; the week's reloads follow the next frame.
    m_loadsPending = true;
    // The timer is the fallback when no frame arrives; whichever comes first starts the loads.
    m_loadTimer.start();
    if (m_window) {
        // Queued: the frame may be swapped on the render thread.
        connect(m_window, &QQuickWindow::frameSwapped, this, &AgendaController::startLoads,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    }
}

// Covers a window that becomes known after a week was built, as with the one built in the
// constructor. A null window leaves the loads to the timer.
void AgendaController::loadAfterFrame(QQuickWindow* window) {
    m_window = window;
    if (m_window && m_loadsPending) {
        connect(m_window, &QQuickWindow::frameSwapped, this, &AgendaController::startLoads,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    }
}

// Can be reached by the timer and by several swapped frames for the same week; the pending flag
// lets the first one through and makes the others do nothing.
void AgendaController::startLoads() {
    if (!m_loadsPending) {
        return;
    }
    m_loadsPending = false;
    m_loadTimer.stop();
    if (!m_drawn) {
        m_drawn = true;
        Q_EMIT drawnChanged();
    }
    // The week has shown: the rows around the viewport follow, ready for a scroll.
    m_rowMargin = kRowMargin;
    updateVisible();
    for (const QDateTime& d : m_week) {
        m_list.loadDay(d);
    }
}

// Comparing the day of the month is enough, because seven consecutive days never repeat a day
// number. Without a match the first day is taken.
int AgendaController::selectedSection() const {
    const int day = m_day.state().date.date().day();
    for (int i = 0; i < m_week.size(); ++i) {
        if (m_week[i].date().day() == day) {
            return i;
        }
    }
    return 0;
}

// The content runs one viewport past the last row, so the furthest jump is the end of the rows:
// rows ending at 2000 with a 600 high view give 2600 of content and a limit of 2000.
double AgendaController::jumpTarget(int section) const {
    return std::min(sectionTop(section), std::max(0.0, contentHeight() - m_viewHeight));
}

// Called after buildWeek, which has switched following off. The delay started here lets the jump
// settle before setViewport may select days again.
void AgendaController::start() {
    const int target = selectedSection();
    // The jumped-to section is the top one from here on, so scrolling within it selects
    // nothing.
    m_topIndex = target;
    Q_EMIT topChanged();
    Q_EMIT jumpRequested(jumpTarget(target));
    m_followTimer.start();
}

// Rebuilds for a page change or for a selected day outside this week. A day selected inside the
// week ends here, which also keeps the selections made by followTop from rebuilding the list under
// the user's finger.
void AgendaController::onDay() {
    const DayOfCalendarState& st = m_day.state();
    if (m_week.isEmpty()) {
        return;
    }
    const bool outside = st.isSelectedDay() && (st.date.date() < m_week.first().date() ||
                                                st.date.date() > m_week.last().date());
    if (!st.isPageChange() && !outside) {
        return;
    }
    buildWeek(st.date);
    start();
}

void AgendaController::onList() {
    const auto& days = m_list.state().visibleDays;
    // A cheap test of shared storage, not of contents. Since m_lastDays holds its own reference, a
    // write to the days detaches them, so changed days no longer share with it.
    if (days.isSharedWith(m_lastDays)) {
        return;
    }
    // Days loaded above the one in view grow the sections above it: the section in view
    // keeps its place on screen instead of the list drifting to an earlier day.
    const int anchor = pinnedSection();
    // With the section at 1000 and the view at 1040 the offset is 40; if the days above grow by
    // 300, the view moves to 1340.
    const double offset = m_viewY - sectionTop(anchor);
    // At the very top nothing is held in place, so the list stays at the start of the week.
    const bool anchored = m_viewY > 0;
    layout();
    if (anchored) {
        const double y = std::min(sectionTop(anchor) + std::max(0.0, offset),
                                  std::max(0.0, contentHeight() - m_viewHeight));
        // Differences up to half a unit are rounding and not worth a jump.
        if (std::abs(y - m_viewY) > 0.5) {
            m_viewY = y;
            Q_EMIT jumpRequested(y);
        }
    }
}

// Rebuilds the rows and the day lists together, because each card row finds its appointment by
// section and index in m_days. Pass false when the offset is about to change, so that no rows are
// placed for the old one.
void AgendaController::layout(bool placeRows) {
    m_lastDays = m_list.state().visibleDays;
    m_all.clear();
    m_sectionTops.clear();
    m_days.clear();
    // The day's list as loaded (shared, not copied).
    qsizetype rows = m_week.size();
    for (const QDateTime& d : m_week) {
        m_days.append(m_list.state().getAppointmentsOnDate(d));
        rows += m_days.last().size();
    }
    m_all.reserve(rows);
    const QDateTime now = AppClock::now();
    std::vector<QDateTime> starts;
    double y = 0;
    for (int s = 0; s < m_week.size(); ++s) {
        m_sectionTops.append(y);
        Row header;
        header.key = QStringLiteral("h%1").arg(s);
        header.header = true;
        header.section = s;
        header.y = y;
        header.height = kHeaderHeight;
        m_all.append(std::move(header));
        y += kHeaderHeight;
        // In start order by index, each start read once.
        const QList<AppointmentModel>& day = m_days.at(s);
        starts.clear();
        for (const AppointmentModel& a : day) {
            starts.push_back(a.fDate().value_or(now));
        }
        // Sorts indexes instead of copying appointments. Starts of 10:00, 9:00 and 10:00 give the
        // order 1, 0, 2: equal starts keep the order in which they were loaded.
        std::vector<int> order(static_cast<size_t>(day.size()));
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&starts](int a, int b) {
            return starts[static_cast<size_t>(a)] < starts[static_cast<size_t>(b)];
        });
        for (const int i : order) {
            Row r;
            r.aptId = day[i].id.value_or(QString());
            // The prefixes keep cards and headers apart. updateVisible matches rows by this key
            // across layouts, so an appointment that moves keeps its row in the model.
            r.key = QStringLiteral("c") + r.aptId;
            r.section = s;
            r.aptIndex = i;
            r.y = y;
            r.height = cardHeight(day[i]);
            y += r.height + kCardGap;
            m_all.append(std::move(r));
        }
    }
    m_rowsEnd = y;
    // Sunday ends with a screen's height of space, so it can reach the top.
    m_sectionTops.append(m_rowsEnd + m_viewHeight);
    Q_EMIT geometryChanged();
    if (placeRows) {
        updateVisible();
    }
}

// The last entry of m_sectionTops is the end of the content and not a section. A week has eight
// entries, which is why the loops over sections stop one short.
double AgendaController::contentHeight() const {
    return m_sectionTops.isEmpty() ? 0 : m_sectionTops.last();
}

double AgendaController::sectionTop(int section) const {
    return section >= 0 && section < m_sectionTops.size() ? m_sectionTops[section] : 0;
}

// A height of zero or less is ignored and the last good one kept.
void AgendaController::setViewport(double contentY, double height) {
    const bool heightChanged = height != m_viewHeight && height > 0;
    m_viewY = contentY;
    if (heightChanged) {
        m_viewHeight = height;
        if (!m_sectionTops.isEmpty()) {
            // Just the closing space depends on the height, so no new layout is needed.
            m_sectionTops.last() = m_rowsEnd + m_viewHeight;
            Q_EMIT geometryChanged();
        }
        updateVisible();
    } else {
        updateVisible();
    }
    if (m_following) {
        followTop();
    } else {
        Q_EMIT topChanged();  // the pinned header follows the offset
    }
}

// With sections at 0 to 500 and 500 to 900 and a view from 450, the first is on top because it
// ends first. At exactly 500 it no longer counts as visible and the second takes over.
void AgendaController::followTop() {
    // Of the visible sections, the one whose bottom edge comes first is at the top.
    int top = -1;
    double bestEnd = 0;
    for (int s = 0; s + 1 < m_sectionTops.size(); ++s) {
        const double start = m_sectionTops[s];
        const double end = m_sectionTops[s + 1];
        if (end > m_viewY && start < m_viewY + m_viewHeight && (top < 0 || end < bestEnd)) {
            top = s;
            bestEnd = end;
        }
    }
    // The index is stored before the day cubit is told, so a scroll report that arrives in
    // response does not select the same day again.
    if (top >= 0 && top != m_topIndex) {
        m_topIndex = top;
        m_day.onChanged(m_week[top]);
        Haptics::heavyImpact();
    }
    Q_EMIT topChanged();
}

// A negative offset, from pulling the list past its top, counts as 0.
int AgendaController::pinnedSection() const {
    for (int i = 0; i + 1 < m_sectionTops.size(); ++i) {
        if (m_sectionTops[i + 1] > std::max(0.0, m_viewY)) {
            return std::min(i, static_cast<int>(m_week.size()) - 1);
        }
    }
    return 0;
}

QString AgendaController::pinnedTitle() const {
    const int s = pinnedSection();
    return s >= 0 && s < m_week.size() ? titleOf(m_week[s]) : QString();
}

// A next header 10 below the top edge shifts the pinned one by 10 minus the header height; from a
// full header height away the shift is 0. The last section has no header after it and never
// shifts.
double AgendaController::pinnedOffset() const {
    // The next header pushes the pinned one up as it arrives.
    for (int i = 0; i + 1 < m_sectionTops.size(); ++i) {
        if (m_sectionTops[i + 1] > std::max(0.0, m_viewY)) {
            if (i + 1 >= m_week.size()) {
                return 0;
            }
            return std::min(0.0, m_sectionTops[i + 1] - std::max(0.0, m_viewY) - kHeaderHeight);
        }
    }
    return 0;
}

// Changes the model by differences instead of a reset, so rows that stay in range keep their
// place. A card's look is built the first time it comes into range and kept until the next layout.
void AgendaController::updateVisible() {
    const double top = m_viewY - m_rowMargin;
    const double bottom = m_viewY + m_viewHeight + m_rowMargin;
    QList<Row> next;
    for (Row& r : m_all) {
        if (r.y + r.height >= top && r.y <= bottom) {
            if (!r.header && !r.hasLook) {
                // Read through const access: the day's list is shared with the state.
                const AppointmentModel& a = m_days.at(r.section).at(r.aptIndex);
                r.look = AppointmentCard::of(a, m_list.aptsOfCustomerOf(a));
                r.hasLook = true;
            }
            next.append(r);
        }
    }
    QHash<QString, int> nextAt;
    for (int j = 0; j < next.size(); ++j) {
        nextAt.insert(next[j].key, j);
    }
    // Runs from the end so that a removal does not shift the indexes still to be visited.
    for (int i = static_cast<int>(m_visible.size()) - 1; i >= 0; --i) {
        if (!nextAt.contains(m_visible[i].key)) {
            beginRemoveRows({}, i, i);
            m_visible.removeAt(i);
            endRemoveRows();
        }
    }
    // Taken after the removals, which have moved the remaining rows.
    QHash<QString, int> have;
    for (int i = 0; i < m_visible.size(); ++i) {
        have.insert(m_visible[i].key, i);
    }
    for (const Row& r : next) {
        const auto it = have.constFind(r.key);
        if (it == have.constEnd()) {
            // New rows go to the end whatever their position on screen, so the indexes in `have`
            // stay right. Model order is therefore not visual order; the view must place rows by
            // rowY.
            const int row = static_cast<int>(m_visible.size());
            beginInsertRows({}, row, row);
            m_visible.append(r);
            endInsertRows();
        } else if (!(m_visible[*it] == r) || m_visible[*it].section != r.section) {
            m_visible[*it] = r;
            Q_EMIT dataChanged(index(*it), index(*it));
        }
    }
}

int AgendaController::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_visible.size());
}

QVariant AgendaController::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_visible.size()) {
        return {};
    }
    const Row& r = m_visible[index.row()];
    switch (role) {
        case Kind:
            return r.header ? QStringLiteral("header") : QStringLiteral("card");
        case RowY:
            return r.y;
        case RowHeight:
            return r.height;
        case Title:
            return r.header && r.section < m_week.size() ? titleOf(m_week[r.section]) : QString();
        case Section:
            return r.section;
        case AptId:
            return r.aptId;
        case Selected:
            // The empty id is excluded because m_selectedId is empty when nothing is selected, and
            // a card without an id would otherwise be marked.
            return !r.header && !r.aptId.isEmpty() && r.aptId == m_selectedId;
        default:
            return role >= LookFirst ? r.look.lookValue(role - LookFirst) : QVariant();
    }
}

// The look's roles are numbered from LookFirst up, the same offset that data() subtracts.
QHash<int, QByteArray> AgendaController::roleNames() const {
    QHash<int, QByteArray> names = AppointmentCard::lookRoleNames(LookFirst);
    names.insert(Kind, "kind");
    names.insert(RowY, "rowY");
    names.insert(RowHeight, "rowHeight");
    names.insert(Title, "title");
    names.insert(Section, "section");
    names.insert(AptId, "aptId");
    names.insert(Selected, "selected");
    return names;
}

// Returns whether the pull was long enough to start a refresh.
bool AgendaController::pullEnded(double overshoot) {
    if (overshoot < kPullTrigger) {
        return false;
    }
    m_list.onRefresh();
    return true;
}

void AgendaController::tapBackground() {
    AppUtils::unfocus();
    m_modify.dismissModify();
}

// Returns a copy, which stays valid if the list's state changes while the caller uses it. An
// appointment without an id never matches.
std::optional<AppointmentModel> AgendaController::findApt(const QString& aptId) const {
    for (const QDateTime& d : m_week) {
        for (const AppointmentModel& a : m_list.state().getAppointmentsOnDate(d)) {
            if (a.id == aptId) {
                return a;
            }
        }
    }
    return std::nullopt;
}

void AgendaController::tapCard(const QString& aptId) {
    if (const auto apt = findApt(aptId)) {
        m_modify.selectAppointment(*apt, m_list.aptsOfCustomerOf(*apt));
    }
}

void AgendaController::addInSection(int section) {
    if (readOnly() || section < 0 || section >= m_week.size()) {
        return;
    }
    const QList<StaffModel> staff = bookableStaff(m_list.state().staffs);
    if (staff.isEmpty()) {
        return;
    }
    // The clamp keeps the index in range even when a supplied random function returns a number
    // outside it.
    const StaffModel& pick = staff[std::clamp(m_env.random(static_cast<int>(staff.size())), 0,
                                              static_cast<int>(staff.size()) - 1)];
    // Midnight stands for the day alone, as a section has no time slot.
    m_modify.selectStaff(pick, QDateTime(m_week[section].date(), QTime(0, 0)), std::nullopt);
}

void AgendaController::addWithStaffPick() {
    if (readOnly()) {
        return;
    }
    // The controller may be gone by the time the dialog is answered.
    QPointer<AgendaController> self(this);
    QString title = QStringLiteral("Select a staff");
    QList<StaffModel> staff = bookableStaff(m_list.state().staffs);
    auto shown = selectStaff(std::move(title), std::move(staff));
    // The coroutine takes its values as parameters because those are moved into its frame.
    // Captures would belong to the temporary lambda, which is destroyed at the end of this
    // statement while the coroutine still waits.
    [](QPointer<AgendaController> self,
       QCoro::Task<std::optional<StaffModel>> shown) -> QCoro::Task<> {
        const std::optional<StaffModel> picked = co_await std::move(shown);
        if (self && picked) {
            // Reached only with a staff member chosen. Unlike addInSection, it passes no day.
            self->m_modify.selectStaff(*picked, std::nullopt, std::nullopt);
        }
    }(self, std::move(shown));
}
