#include "screens/appointment_list/widgets/day_grid_model.h"

#include <algorithm>
#include <cmath>

#include "screens/appointment/cubit/pick_time_to_creating_apt_cubit.h"
#include "screens/appointment/cubit/timeslots_cubit.h"
#include "screens/appointment_list/cubits/appointment_list_cubit.h"
#include "screens/appointment_list/day_of_calendar_cubit.h"
#include "screens/appointment_list/repositories/staff_repo.h"
#include "utils/app_clock.h"
#include "utils/date_time_utils.h"

DayGridModel::DayGridModel(AppointmentListCubit& list, TimeslotsCubit& slots,
                           PickTimeToCreatingAptCubit& pick, QObject* parent)
    : QAbstractListModel(parent), m_list(list), m_slots(slots), m_pick(pick) {
    connect(&m_list, &BaseCubit::stateChanged, this, &DayGridModel::onListState);
    connect(&m_pick, &BaseCubit::stateChanged, this, &DayGridModel::pickChanged);
    if (m_list.dayOfCalendar()) {
        connect(m_list.dayOfCalendar(), &BaseCubit::stateChanged, this, [this] {
            relayoutColumns(true);
            refreshNow();
        });
    }
    m_nowTimer.setInterval(60'000);
    connect(&m_nowTimer, &QTimer::timeout, this, &DayGridModel::refreshNow);
    m_nowTimer.start();
    onListState();
    refreshNow();
}

QStringList DayGridModel::hourLabels() {
    QStringList out;
    for (int v = 5; v <= 23; ++v) {
        if (v < 12) {
            out.append(QString::number(v + 1) +
                       (v == 11 ? QStringLiteral(" pm") : QStringLiteral(" am")));
        } else if (v <= 22) {
            out.append(QString::number(v - 11) + QStringLiteral(" pm"));
        } else {
            out.append(QStringLiteral("12 am"));
        }
    }
    return out;
}

void DayGridModel::onListState() {
    const QDateTime day =
        m_list.dayOfCalendar() ? m_list.dayOfCalendar()->state().date : AppClock::now();
    const QList<StaffModel> staff = StaffRepo::ins().getStaffInDay(day);
    QList<QString> ids;
    QList<QVariantMap> info;
    for (const StaffModel& s : staff) {
        ids.append(s.staffId().value_or(QString()));
        info.append({{QStringLiteral("staffId"), ids.last()},
                     {QStringLiteral("name"), s.firstName.value_or(QString())},
                     {QStringLiteral("avatar"), s.avatar.value_or(QString())}});
    }
    const bool columnsChanged = ids != m_columns;
    if (columnsChanged) {
        m_columns = ids;
        m_columnInfo = info;
        m_slots.init(staff);
        setWindowWidth(m_windowWidth);
    } else {
        relayoutColumns(false);
    }
}

void DayGridModel::setWindowWidth(double width) {
    m_windowWidth = width;
    const double w = width - kHourColumn;
    const qsizetype n = m_columns.size();
    // No columns: keep the minimum width (the empty view shows instead).
    m_columnWidth = n > 0 && w / n > kMinColumn ? w / n : kMinColumn;
    relayoutColumns(true);
    Q_EMIT layoutChanged();
}

void DayGridModel::setViewport(double x, double y, double width, double height) {
    m_viewport = QRectF(x, y, width, height);
    updateVisible();
}

void DayGridModel::relayoutColumns(bool all) {
    for (int i = 0; i < m_columns.size(); ++i) {
        const QString& id = m_columns[i];
        const QDateTime day =
            m_list.dayOfCalendar() ? m_list.dayOfCalendar()->state().date : AppClock::now();
        const QList<AppointmentModel> source = m_list.state().aptsForStaffDay(id, day);
        auto it = m_layouts.find(id);
        if (!all && it != m_layouts.end() && it->source.isSharedWith(source)) {
            continue;  // unchanged column
        }
        layoutColumn(i);
    }
    updateVisible();
}

void DayGridModel::layoutColumn(int index) {
    const QString& id = m_columns[index];
    const QDateTime day =
        m_list.dayOfCalendar() ? m_list.dayOfCalendar()->state().date : AppClock::now();
    ColumnLayout layout;
    layout.source = m_list.state().aptsForStaffDay(id, day);
    const double left = index * m_columnWidth;
    for (const auto& cluster : m_list.getOverlapGroups(id, day)) {
        const double share = m_columnWidth / cluster.size();
        for (qsizetype i = 0; i < cluster.size(); ++i) {
            const AppointmentModel& a = cluster[i];
            Card c;
            c.aptId = a.id.value_or(QString());
            c.staffId = id;
            c.key = id + QLatin1Char('|') + c.aptId;
            c.column = index;
            c.x = left + i * share;
            c.y = AppointmentCard::gridTop(
                DateTimeUtils::strToDateWithTz(a.fromDate.value_or(QString())));
            c.width = share - 1.5;
            const auto customer =
                a.customerId ? a.customerId : (a.metadata ? a.metadata->customerId : std::nullopt);
            c.look = AppointmentCard::of(a, m_list.aptsOfCustomer(customer));
            c.height = c.look.gridHeight;
            layout.cards.append(c);
        }
    }
    m_layouts.insert(id, layout);
}

void DayGridModel::updateVisible() {
    const QRectF near = m_viewport.adjusted(-m_columnWidth, -300, m_columnWidth, 300);
    QList<Card> next;
    for (int i = 0; i < m_columns.size(); ++i) {
        const double left = i * m_columnWidth;
        if (left > near.right() || left + m_columnWidth < near.left()) {
            continue;
        }
        for (const Card& c : m_layouts.value(m_columns[i]).cards) {
            if (c.y <= near.bottom() && c.y + c.height >= near.top()) {
                next.append(c);
            }
        }
    }
    // Rows in view stay; only those leaving or entering (or changed) are touched.
    QHash<QString, int> nextAt;
    for (int j = 0; j < next.size(); ++j) {
        nextAt.insert(next[j].key, j);
    }
    for (int i = static_cast<int>(m_visible.size()) - 1; i >= 0; --i) {
        if (!nextAt.contains(m_visible[i].key)) {
            beginRemoveRows({}, i, i);
            m_visible.removeAt(i);
            endRemoveRows();
        }
    }
    QHash<QString, int> have;
    for (int i = 0; i < m_visible.size(); ++i) {
        have.insert(m_visible[i].key, i);
    }
    for (const Card& c : next) {
        const auto it = have.constFind(c.key);
        if (it == have.constEnd()) {
            const int row = static_cast<int>(m_visible.size());
            beginInsertRows({}, row, row);
            m_visible.append(c);
            endInsertRows();
        } else if (!(m_visible[*it] == c)) {
            m_visible[*it] = c;
            Q_EMIT dataChanged(index(*it), index(*it));
        }
    }
}

int DayGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_visible.size());
}

QVariant DayGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_visible.size()) {
        return {};
    }
    const Card& c = m_visible[index.row()];
    switch (role) {
        case CardX:
            return c.x;
        case CardY:
            return c.y;
        case CardWidth:
            return c.width;
        case CardHeight:
            return c.height;
        case StripColor:
            return c.look.stripColor;
        case BodyColor:
            return c.look.bodyColor;
        case ServiceText:
            return c.look.serviceRows.join(QLatin1Char('\n'));
        case CustomerText:
            return c.look.customerText;
        case NoteText:
            return c.look.noteText;
        case TimeText:
            return c.look.timeText;
        case Chip:
            return c.look.chip;
        case NoShow:
            return c.look.noShow;
        case Blocked:
            return c.look.blocked;
        case AptId:
            return c.aptId;
        case StaffId:
            return c.staffId;
        default:
            return {};
    }
}

QHash<int, QByteArray> DayGridModel::roleNames() const {
    return {{CardX, "cardX"},
            {CardY, "cardY"},
            {CardWidth, "cardWidth"},
            {CardHeight, "cardHeight"},
            {StripColor, "stripColor"},
            {BodyColor, "bodyColor"},
            {ServiceText, "serviceText"},
            {CustomerText, "customerText"},
            {NoteText, "noteText"},
            {TimeText, "timeText"},
            {Chip, "chip"},
            {NoShow, "noShow"},
            {Blocked, "blocked"},
            {AptId, "aptId"},
            {StaffId, "staffId"}};
}

QVariantList DayGridModel::columns() const {
    QVariantList out;
    for (int i = 0; i < m_columnInfo.size(); ++i) {
        QVariantMap m = m_columnInfo[i];
        m.insert(QStringLiteral("x"), i * m_columnWidth);
        out.append(m);
    }
    return out;
}

QString DayGridModel::columnStaffId(int column) const {
    return column >= 0 && column < m_columns.size() ? m_columns[column] : QString();
}

bool DayGridModel::available(int column, int slot) const {
    return m_slots.availableTime(columnStaffId(column), slot);
}

int DayGridModel::columnAt(double x) const {
    if (x < 0 || m_columnWidth <= 0) {
        return -1;
    }
    const int c = static_cast<int>(x / m_columnWidth);
    return c < m_columns.size() ? c : -1;
}

int DayGridModel::slotAt(double y) {
    return static_cast<int>(std::floor(y / kSlotHeight));
}

QVariantList DayGridModel::pickBox() const {
    const auto& st = m_pick.state();
    if (st.isEmpty()) {
        return {};
    }
    const int col = static_cast<int>(m_columns.indexOf(*st.staffId));
    if (col < 0) {
        return {};
    }
    return {col * m_columnWidth, st.selectedSlots.first().id * kSlotHeight, m_columnWidth,
            st.selectedSlots.size() * kSlotHeight};
}

QString DayGridModel::tapAt(double x, double y) {
    for (const Card& c : m_visible) {
        if (x >= c.x && x <= c.x + c.width && y >= c.y && y <= c.y + c.height) {
            m_pick.clear();
            Q_EMIT cardTapped(c.aptId);
            return QStringLiteral("card");
        }
    }
    if (!pressAt(x, y)) {
        return {};
    }
    release();
    return QStringLiteral("slot");
}

bool DayGridModel::pressAt(double x, double y) {
    const int col = columnAt(x);
    const int slot = slotAt(y);
    const QString id = columnStaffId(col);
    if (col < 0 || slot < 0 || slot >= DragItem::kSlotsPerColumn || StaffRepo::isAnyoneId(id) ||
        !available(col, slot)) {
        return false;
    }
    m_pick.onSelectedTime(DragItem{slot}, id);
    m_dragging = !m_pick.state().isEmpty();
    return m_dragging;
}

void DayGridModel::dragTo(double, double y) {
    if (!m_dragging) {
        return;
    }
    const int slot = slotAt(y);
    if (slot >= 0 && slot < DragItem::kSlotsPerColumn) {
        m_pick.onDragging(DragItem{slot});
    }
}

void DayGridModel::release() {
    if (!m_dragging) {
        return;
    }
    m_dragging = false;
    handOver();
}

void DayGridModel::handOver() {
    const auto& st = m_pick.state();
    if (st.isEmpty() || !m_slots.getStaff(*st.staffId)) {
        return;
    }
    const QDateTime day =
        m_list.dayOfCalendar() ? m_list.dayOfCalendar()->state().date : AppClock::now();
    const auto [hour, quarter] = st.selectedSlots.first().getTime();
    const QDateTime start = DateTimeUtils::convertPositionToTime(hour, quarter, day);
    const int minutes = (st.selectedSlots.last().id - st.selectedSlots.first().id + 1) * 15;
    Q_EMIT pickHandedOver(*st.staffId, start, minutes);
}

void DayGridModel::refreshNow() {
    const QDateTime day =
        m_list.dayOfCalendar() ? m_list.dayOfCalendar()->state().date : AppClock::now();
    const QDateTime now = AppClock::now();
    const bool show = day.date() == now.date();
    const QDateTime shopNow = DateTimeUtils::convertToShopTz(now);
    const double y = AppointmentCard::gridTop(shopNow) + 1;
    const QString text = shopNow.toString(QStringLiteral("hh:mm"));
    if (show != m_showNow || y != m_nowY || text != m_nowText) {
        m_showNow = show;
        m_nowY = y;
        m_nowText = text;
        Q_EMIT nowChanged();
    }
}
