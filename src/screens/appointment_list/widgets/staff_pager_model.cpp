/*
 * Supplies the staff side's pager with its three-day pages, their cards and their slot background.
 * The list cubit's state drives StaffPagerModel, which updates its rows, keeps the shown position
 * and passes the shown page to the slots cubit; changed columns or card looks then go out as
 * columnsChanged. StaffPageModel answers that signal, and geometry changes, by rebuilding from the
 * pager, and its changed() makes StaffPageSlotPainter paint again. Card boxes are worked out in
 * the pager alone, so pages and drag model agree on them.
 */
#include "screens/appointment_list/widgets/staff_pager_model.h"

#include "components/theme/theme.h"

#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "screens/appointment/cubit/drag_item.h"
#include "screens/appointment/cubit/timeslots_cubit.h"
#include "screens/appointment_list/cubits/appointment_list_cubit.h"
#include "screens/appointment_list/repositories/staff_repo.h"
#include "screens/appointment_list/widgets/staff_drag_model.h"
#include "utils/date_time_utils.h"

namespace {

// StaffDragModel places the lifted card by DayGridModel::kSlotHeight, so the two must be equal for
// that card to sit on the lines painted here.
constexpr double kSlotHeight = 25;

std::optional<StaffModel> memberOf(const AppointmentListState& st) {
    // The pages are about one member: the first entry that is not an "anyone" id.
    for (const StaffModel& s : st.staffs) {
        if (!StaffRepo::isAnyoneId(s.id)) {
            return s;
        }
    }
    return std::nullopt;
}

}  // namespace

// ---- the pager ---------------------------------------------------------------------------

StaffPagerModel::StaffPagerModel(AppointmentListCubit& list, TimeslotsCubit& slots,
                                 PickTimeToCreatingAptCubit& pick, ModifyAptCubit& modify,
                                 QObject* parent)
    : QAbstractListModel(parent), m_list(list), m_slots(slots) {
    m_drag = std::make_unique<StaffDragModel>(*this, list, slots, pick, modify);
    connect(&m_list, &BaseCubit::stateChanged, this, &StaffPagerModel::onListState);
    connect(&m_slots, &BaseCubit::stateChanged, this, &StaffPagerModel::onSlotsState);
    connect(&m_list, &AppointmentListCubit::jumpToTriplePage, this, [this](int index) {
        if (index < 0 || index >= m_pages.size()) {
            return;
        }
        // The view is moved first, then the index is recorded. When the view later settles on this
        // page, settle() finds the position already taken and does nothing.
        Q_EMIT showPage(index);
        landOn(index);
    });
    // The signal reports only later changes, so the state the cubit already holds is taken over
    // here.
    onListState();
}

StaffPagerModel::~StaffPagerModel() = default;

QDateTime StaffPagerModel::dayOf(const TripleDateModel& page, int column) {
    // Any column other than 0 or 1 gives tomorrow, so the range is the caller's to check.
    return column == 0 ? page.yesterday : (column == 1 ? page.today : page.tomorrow);
}

std::optional<StaffModel> StaffPagerModel::member() const {
    return memberOf(m_list.state());
}

QList<StaffPageCard> StaffPagerModel::cardsOf(int page) const {
    QList<StaffPageCard> out;
    const auto staff = member();
    if (!staff || page < 0 || page >= m_pages.size()) {
        return out;
    }
    const double w = columnWidth();
    for (int c = 0; c < 3; ++c) {
        const QDateTime day = dayOf(m_pages[page], c);
        const QString columnId = tripleDateStaffIdName(static_cast<TripleDateStaffId>(c));
        for (const auto& cluster : m_list.getOverlapGroups(staff->staffId(), day)) {
            // Overlapping appointments share the column evenly. With columns 300 wide, a cluster
            // of two in column 1 has a share of 150: the cards start at x 300 and 450, each 148.5
            // wide.
            const double share = w / cluster.size();
            for (qsizetype i = 0; i < cluster.size(); ++i) {
                const AppointmentModel& a = cluster[i];
                StaffPageCard card;
                card.aptId = a.id.value_or(QString());
                card.columnId = columnId;
                card.look = AppointmentCard::of(a, m_list.customerDayOf(a));
                card.x = c * w + i * share;
                card.y = AppointmentCard::gridTop(
                    DateTimeUtils::strToDateWithTz(a.fromDate.value_or(QString())));
                card.width = share - 1.5;
                card.height = card.look.gridHeight;
                // The order matters: StaffDragModel::cardAt() searches from the end, so the later
                // of two touching cards takes the press.
                out.append(card);
            }
        }
    }
    return out;
}

QString StaffPagerModel::headingOf(const QDateTime& date) {
    // A fixed locale keeps the headings English whatever the device's language: a Tuesday the 5th
    // reads "05 Tue".
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(date.date(), QStringLiteral("dd ddd"));
}

void StaffPagerModel::onSlotsState() {
    // A card being carried changes only the dragging part: the pages stay as they are.
    const TimeslotsState& st = m_slots.state();
    if (st.staffItems != m_slotColumns || st.appointmentsOfStaff != m_slotApts) {
        m_slotColumns = st.staffItems;
        m_slotApts = st.appointmentsOfStaff;
        // The count lets onListState() see whether columnsChanged already went out during its own
        // call.
        ++m_columnsSent;
        Q_EMIT columnsChanged();
    }
}

int StaffPagerModel::columnItems() const {
    return static_cast<int>(m_slots.state().staffItems.size());
}

void StaffPagerModel::onListState() {
    const AppointmentListState& st = m_list.state();
    const QList<TripleDateModel>& next = st.appointmentsOf3Day;
    if (next != m_pages) {
        const qsizetype n = m_pages.size();
        // Exactly one more page, with all the old ones behind it. The shown page 2 is now page 3,
        // so the position moves along with it. An empty pager goes to the reset below instead.
        if (n > 0 && next.size() == n + 1 && next.mid(1) == m_pages) {
            // A page in front: the shown page moves one index on without a page change.
            beginInsertRows({}, 0, 0);
            m_pages = next;
            endInsertRows();
            ++m_position;
            Q_EMIT showPage(m_position);
        } else if (n > 0 && next.size() == n + 1 && next.first(n) == m_pages) {
            // A page at the end leaves the shown index right, so the view is not told to move.
            beginInsertRows({}, static_cast<int>(n), static_cast<int>(n));
            m_pages = next;
            endInsertRows();
        } else {
            beginResetModel();
            m_pages = next;
            // After any other change the cubit's page is taken, limited to the new list: curPage 5
            // with three pages gives 2, and an empty list gives 0.
            m_position = std::clamp(st.curPage, 0, std::max(0, static_cast<int>(next.size()) - 1));
            endResetModel();
            Q_EMIT showPage(m_position);
        }
        Q_EMIT positionChanged();
    }
    // syncSlots() can lead back into onSlotsState(), which raises the count when it emits.
    // Comparing before and after keeps one change from being announced twice.
    const quint64 sent = m_columnsSent;
    syncSlots();
    // A card's look (its status, its customer) may change without its slots: the pages
    // are drawn again once per change of the calendar.
    if (sent == m_columnsSent) {
        ++m_columnsSent;
        Q_EMIT columnsChanged();
    }
}

void StaffPagerModel::syncSlots() {
    // After a reset to an empty list the position is 0 although there is no page 0.
    if (m_position >= 0 && m_position < m_pages.size()) {
        m_slots.init(m_list.state().staffs, m_pages[m_position]);
    }
}

void StaffPagerModel::landOn(int index) {
    // Stored before the cubit is told, because its answer may come back through onListState(),
    // which moves m_position when a page is added in front. Storing it afterwards would undo that
    // move.
    m_position = index;
    Q_EMIT positionChanged();
    m_list.onTripleDatePageChanged(index);
}

void StaffPagerModel::settle(double offsetX) {
    if (m_pages.isEmpty() || pageWidth() <= 0) {
        return;
    }
    // Rounds to the nearest page: with pages 400 wide, an offset of 590 gives page 1 and 610 gives
    // page 2. The clamp absorbs a scroll beyond either end.
    const int i = std::clamp(static_cast<int>(std::lround(offsetX / pageWidth())), 0,
                             static_cast<int>(m_pages.size()) - 1);
    if (i != m_position) {
        landOn(i);
    }
}

void StaffPagerModel::setWindowWidth(double width) {
    // A width that leaves nothing beside the hour column is ignored, and the last usable one
    // stays.
    if (width > kHourColumn && width != m_windowWidth) {
        m_windowWidth = width;
        Q_EMIT geometryChanged();
    }
}

bool StaffPagerModel::pullEnded(double overshoot) {
    // A pull of exactly kPullTrigger counts; true tells the caller that a refresh was asked for.
    if (overshoot < kPullTrigger) {
        return false;
    }
    m_list.onRefresh();
    return true;
}

int StaffPagerModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_pages.size());
}

QVariant StaffPagerModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_pages.size()) {
        return {};
    }
    if (role == Qt::UserRole + 4) {
        return todayColumnOf(index.row());
    }
    // Roles UserRole + 1 to + 3 become columns 0 to 2, so the numbers here and in roleNames() must
    // change together.
    const int column = role - Qt::UserRole - 1;
    if (column < 0 || column > 2) {
        return {};
    }
    return headingOf(dayOf(m_pages[index.row()], column));
}

QHash<int, QByteArray> StaffPagerModel::roleNames() const {
    return {{Qt::UserRole + 1, "heading0"},
            {Qt::UserRole + 2, "heading1"},
            {Qt::UserRole + 3, "heading2"},
            {Qt::UserRole + 4, "todayColumn"}};
}

int StaffPagerModel::todayColumnOf(int page) const {
    if (page < 0 || page >= m_pages.size()) {
        return -1;
    }
    const QDate today = DateTimeUtils::shopToday();
    for (int column = 0; column < 3; ++column) {
        // Compares dates without the time of day; a page that does not hold today gives -1.
        if (dayOf(m_pages[page], column).date() == today) {
            return column;
        }
    }
    return -1;
}

// ---- one page ----------------------------------------------------------------------------

StaffPageModel::StaffPageModel(QObject* parent) : QAbstractListModel(parent) {}

void StaffPageModel::setPager(StaffPagerModel* pager) {
    if (m_pager == pager) {
        return;
    }
    // Without this the former pager would go on triggering rebuilds of this page.
    if (m_pager) {
        disconnect(m_pager, nullptr, this, nullptr);
    }
    m_pager = pager;
    if (m_pager) {
        connect(m_pager, &StaffPagerModel::columnsChanged, this, &StaffPageModel::rebuild);
        connect(m_pager, &StaffPagerModel::geometryChanged, this, &StaffPageModel::rebuild);
    }
    // Runs for a null pager too, which empties the page.
    rebuild();
}

void StaffPageModel::setPageIndex(int index) {
    if (m_pageIndex != index) {
        m_pageIndex = index;
        rebuild();
    }
}

bool StaffPageModel::available(int column, int slot) const {
    return column >= 0 && column < m_available.size() && m_available[column].value(slot, false);
}

void StaffPageModel::rebuild() {
    // A change can touch any card, width or slot, so everything is replaced within one model reset
    // instead of row by row.
    beginResetModel();
    m_cards.clear();
    m_available.clear();
    // Until the slots cubit has its three columns and the index lies within the pager's pages, the
    // page has no cards and the painter draws nothing.
    m_ready = m_pager && m_pager->columnItems() >= 3 && m_pageIndex >= 0 &&
              m_pageIndex < m_pager->pages().size();
    if (m_ready) {
        const auto member = m_pager->member();
        const TripleDateModel& page = m_pager->pages()[m_pageIndex];
        for (int c = 0; c < 3; ++c) {
            // Without a member each column gets an empty list, which available() reads as no slot
            // being available.
            m_available.append(member ? TimeslotsCubit::availabilityOf(
                                            *member, StaffPagerModel::dayOf(page, c).date())
                                      : QList<bool>{});
        }
        m_cards = m_pager->cardsOf(m_pageIndex);
    }
    endResetModel();
    // Sent after the reset, so a listener that reads ready() or available() gets the new data.
    Q_EMIT changed();
}

int StaffPageModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_cards.size());
}

QVariant StaffPageModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_cards.size()) {
        return {};
    }
    const StaffPageCard& c = m_cards[index.row()];
    switch (role) {
        case CardX:
            return c.x;
        case CardY:
            return c.y;
        case CardWidth:
            return c.width;
        case CardHeight:
            return c.height;
        case AptId:
            return c.aptId;
        case Key:
            // The same form StaffDragModel::cardAt() compares with the lifted key, so the view can
            // match a card to it.
            return c.columnId + QLatin1Char('|') + c.aptId;
        default:
            // Roles from LookFirst on belong to the card's look, which counts them from 0.
            return role >= LookFirst ? c.look.lookValue(role - LookFirst) : QVariant();
    }
}

QHash<int, QByteArray> StaffPageModel::roleNames() const {
    // The look's names go in first, so the page's own roles need numbers of their own: an equal
    // number would replace a look's name.
    QHash<int, QByteArray> names = AppointmentCard::lookRoleNames(LookFirst);
    names.insert(CardX, "cardX");
    names.insert(CardY, "cardY");
    names.insert(CardWidth, "cardWidth");
    names.insert(CardHeight, "cardHeight");
    names.insert(AptId, "aptId");
    names.insert(Key, "key");
    return names;
}

// ---- the page's slot looks -----------------------------------------------------------------

StaffPageSlotPainter::StaffPageSlotPainter(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void StaffPageSlotPainter::setPage(StaffPageModel* page) {
    if (m_page == page) {
        return;
    }
    if (m_page) {
        disconnect(m_page, nullptr, this, nullptr);
    }
    m_page = page;
    if (m_page) {
        // The painter is the connection's context, so the connection ends with it.
        connect(m_page, &StaffPageModel::changed, this, [this] { update(); });
    }
    Q_EMIT pageChanged();
    update();
}

void StaffPageSlotPainter::paint(QPainter* p) {
    if (!m_page || !m_page->ready()) {
        return;
    }
    // Taken from the item's width, while cards use the pager's columnWidth(). Lines and cards meet
    // only if the item is three of those columns wide.
    const double w = width() / 3;
    const QColor line(theme::rgb::gridLine);
    QPen dotted(line, 1, Qt::CustomDashLine);
    dotted.setDashPattern({2, 3});
    for (int c = 0; c < 3; ++c) {
        const double left = c * w;
        for (int n = 0; n < DragItem::kSlotsPerColumn; ++n) {
            const double top = n * kSlotHeight;
            const bool endsHour = (n + 1) % 4 == 0;
            // Filled before the line is drawn, so the line stays visible on an unavailable slot.
            if (!m_page->available(c, n)) {
                p->fillRect(QRectF(left, top, w, kSlotHeight), QColor(theme::rgb::gridClosed));
            }
            p->setPen(endsHour ? QPen(line, 1) : dotted);
            p->drawLine(QPointF(left, top + kSlotHeight - 0.5),
                        QPointF(left + w, top + kSlotHeight - 0.5));
        }
        // Comes after the column's slots, since their fills start at the same left edge and would
        // cover it.
        p->setPen(QPen(line, 1));
        p->drawLine(QPointF(left + 0.5, 0),
                    QPointF(left + 0.5, DragItem::kSlotsPerColumn * kSlotHeight));
    }
}
