#include "screens/appointment_list/widgets/day_grid_model.h"

#include <algorithm>
#include <cmath>

#include <QMultiHash>
#include <QSet>
#include <QTimeZone>

#include "core/events/ui_events.h"
#include "screens/appointment/cubit/pick_time_to_creating_apt_cubit.h"
#include "screens/appointment/cubit/timeslots_cubit.h"
#include "screens/appointment_list/cubits/appointment_list_cubit.h"
#include "screens/appointment_list/cubits/appointment_preview_cubit.h"
#include "screens/appointment_list/cubits/modify_apt_cubit.h"
#include "screens/appointment_list/day_of_calendar_cubit.h"
#include "screens/appointment_list/repositories/staff_repo.h"
#include "screens/appointment_list/widgets/day_grid_gestures.h"
#include "screens/appointment_list/widgets/day_grid_scroll.h"
#include "utils/date_pattern.h"
#include "utils/date_time_utils.h"
#include "utils/display_extension.h"

DayGridModel::DayGridModel(AppointmentListCubit& list, TimeslotsCubit& slots,
                           PickTimeToCreatingAptCubit& pick, QObject* parent)
    : QAbstractListModel(parent), m_list(list), m_slots(slots), m_pick(pick) {
    m_scroll = std::make_unique<DayGridScroll>([this]() { return m_list.onRefresh(); });
    m_gestures = std::make_unique<DayGridGestures>(*this, m_list, m_slots, m_pick);
    connect(&m_list, &BaseCubit::stateChanged, this, &DayGridModel::onListState);
    connect(&m_pick, &BaseCubit::stateChanged, this, [this] {
        Q_EMIT pickChanged();
        Q_EMIT badgesChanged();
    });
    // The picked range's outline is laid out on the columns: it follows their width and order.
    connect(this, &DayGridModel::geometryChanged, this, &DayGridModel::pickChanged);
    connect(&m_slots, &BaseCubit::stateChanged, this, [this] {
        Q_EMIT liftedChanged();
        Q_EMIT badgesChanged();
        checkOpening();
    });
    if (m_list.dayOfCalendar()) {
        // A loaded day has already been laid out from the list's own change by now (the
        // tab filters it first); an unloaded one shows its columns empty.
        connect(m_list.dayOfCalendar(), &BaseCubit::stateChanged, this, [this] {
            onListState();
            checkOpening();
        });
    }
    // A changed colour preference repaints every card without a reload.
    m_subscriptions.push_back(EventBusManager::eventBus().on<SetDefaultAppointmentColor>(
        this, [this](const SetDefaultAppointmentColor&) {
            relayoutColumns(true);
            updateGhosts();
            Q_EMIT liftedChanged();
        }));
    m_nowTimer.setInterval(60'000);
    connect(&m_nowTimer, &QTimer::timeout, this, &DayGridModel::refreshNow);
    m_nowTimer.start();
    onListState();
    refreshNow();
}

DayGridModel::~DayGridModel() = default;

void DayGridModel::attach(ModifyAptCubit* modify, AppointmentPreviewCubit* preview) {
    m_modify = modify;
    m_preview = preview;
    if (m_modify) {
        connect(m_modify, &BaseCubit::stateChanged, this, &DayGridModel::onSelection);
    }
    if (m_preview) {
        connect(m_preview, &BaseCubit::stateChanged, this, &DayGridModel::updateGhosts);
    }
    updateSelected();
    updateGhosts();
}

void DayGridModel::onSelection() {
    const auto kind = m_modify->state().kind;
    // Back to nothing, or on to checkout: the pick and the ghost cards go.
    if (kind == ModifyAptState::Kind::ModifyAptInitial ||
        kind == ModifyAptState::Kind::CheckoutAptState) {
        m_pick.clear();
        if (m_preview) {
            m_preview->onClear();
        }
    }
    updateSelected();
}

void DayGridModel::updateSelected() {
    QString id;
    if (m_modify) {
        const ModifyAptState& st = m_modify->state();
        using K = ModifyAptState::Kind;
        if ((st.kind == K::SelectedAptState || st.kind == K::EditAptState ||
             st.kind == K::CheckoutAptState) &&
            st.appointment) {
            id = st.appointment->id.value_or(QString());
        }
    }
    if (id != m_selectedAptId) {
        m_selectedAptId = id;
        Q_EMIT selectedChanged();
    }
}

ModifyAptCubit* DayGridModel::modify() const {
    return m_modify.data();
}

QDateTime DayGridModel::selectedDay() const {
    return m_list.dayOfCalendar() ? m_list.dayOfCalendar()->state().date
                                  : DateTimeUtils::asWallClock(DateTimeUtils::shopNow());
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
    const QList<StaffModel> staff = StaffRepo::ins().getStaffInDay(selectedDay());
    QList<QString> ids;
    QList<QVariantMap> info;
    for (const StaffModel& s : staff) {
        ids.append(s.staffId().value_or(QString()));
        info.append({{QStringLiteral("staffId"), ids.last()},
                     {QStringLiteral("name"), s.firstName.value_or(QString())},
                     {QStringLiteral("avatar"), s.avatar.value_or(QString())}});
    }
    const bool columnsChanged = ids != m_columns;
    // The now-line of the day first: the day's opening place reads it once hours are in.
    refreshNow();
    syncAvailability(staff, columnsChanged);
    m_staffs = staff;
    if (columnsChanged) {
        m_columns = ids;
        m_columnInfo = info;
        m_layouts.clear();
        // Until the view tells its width, the window's is the best guess.
        const double width =
            m_windowWidth > 0 ? m_windowWidth : DisplayExtension::screenSizePhysical().width();
        m_windowWidth = 0;
        setWindowWidth(width > 0 ? width : 390);
    } else {
        relayoutColumns(false);
    }
    refreshNow();  // the shop's zone may have just arrived
}

void DayGridModel::syncAvailability(const QList<StaffModel>& staff, bool columnsChanged) {
    // The slots' availability is read from the members' hours on the selected day: it is
    // computed again for another day, other columns, or hours that arrived or changed
    // (a day's hours often arrive after its columns).
    if (m_slots.isStaffSide()) {
        // The three-day pager sets the slots up; the grid does again once it shows.
        m_availabilityDay = QDate();
        return;
    }
    const QDate day = selectedDay().date();
    const bool sameMembers = staff.isSharedWith(m_staffs) || staff == m_staffs;
    if (!columnsChanged && sameMembers && day == m_availabilityDay) {
        return;
    }
    if (!columnsChanged && day == m_availabilityDay) {
        // The same columns on the same day (a booking merged, a member's hours read):
        // only the columns that changed are read again.
        if (m_slots.updateColumns(staff)) {
            Q_EMIT availabilityChanged();
        }
        return;
    }
    m_availabilityDay = day;
    m_slots.init(staff);
    Q_EMIT availabilityChanged();
}

void DayGridModel::refreshAvailability() {
    m_availabilityDay = QDate();
    onListState();
}

void DayGridModel::setWindowWidth(double width) {
    // A view not laid out yet reports no width; the last guess stands until it does.
    if (width <= 0) {
        return;
    }
    // Columns already laid out at a guessed width only move and resize.
    const bool columnsLaidOut = !m_columns.isEmpty() && m_layouts.size() == m_columns.size();
    m_windowWidth = width;
    const double w = width - kHourColumn;
    const qsizetype n = m_columns.size();
    // No columns: keep the minimum width (the empty view shows instead).
    const double next = n > 0 && w / n > kMinColumn ? w / n : kMinColumn;
    if (columnsLaidOut && next == m_columnWidth) {
        m_scroll->widthComputed();
        return;
    }
    m_columnWidth = next;
    if (columnsLaidOut) {
        rescaleColumns();
    } else {
        relayoutColumns(true);
    }
    updateGhosts();
    Q_EMIT geometryChanged();
    Q_EMIT liftedChanged();
    m_scroll->widthComputed();
}

void DayGridModel::setViewport(double x, double y, double width, double height) {
    m_viewport = QRectF(x, y, width, height);
    updateVisible();
}

void DayGridModel::rescaleColumns() {
    for (auto it = m_layouts.begin(); it != m_layouts.end(); ++it) {
        for (Card& c : it->cards) {
            const double share = m_columnWidth / c.groupSize;
            c.x = c.column * m_columnWidth + c.groupIndex * share;
            c.width = share - 1.5;
        }
    }
    updateVisible();
}

void DayGridModel::relayoutColumns(bool all) {
    const QDateTime day = selectedDay();
    QSet<int> changed;
    for (int i = 0; i < m_columns.size(); ++i) {
        const QString& id = m_columns[i];
        const QList<AppointmentModel> source = m_list.state().aptsForStaffDay(id, day);
        auto it = m_layouts.find(id);
        // A merge may hand over a new list with the same bookings: compared by value,
        // only a column whose bookings changed is laid out again.
        if (!all && it != m_layouts.end() && it->day == day.date() &&
            (it->source.isSharedWith(source) || it->source == source)) {
            continue;
        }
        layoutColumn(i, !all);
        changed.insert(i);
    }
    // A column laid out as it was has the same cards near the view: only the columns laid
    // out again are read.
    if (all) {
        updateVisible();
    } else if (!changed.isEmpty()) {
        updateVisible(&changed);
    }
}

void DayGridModel::layoutColumn(int index, bool keep) {
    const QString& id = m_columns[index];
    const QDateTime day = selectedDay();
    ColumnLayout layout;
    layout.day = day.date();
    layout.source = m_list.state().aptsForStaffDay(id, day);
    layout.cards = placeClusters(m_list.getOverlapGroups(id, day), index, false);
    const auto before = m_layouts.find(id);
    if (before == m_layouts.end()) {
        m_layouts.insert(id, std::move(layout));
        return;
    }
    if (keep && before->day == layout.day) {
        keepLooks(*before, layout.cards);
    }
    *before = std::move(layout);
}

void DayGridModel::keepLooks(const ColumnLayout& before, QList<Card>& cards) const {
    // A merge changes a booking or two of a column: the looks of the others stay.
    QHash<QString, const Card*> looked;
    for (const Card& c : before.cards) {
        if (c.hasLook) {
            looked.insert(c.aptId, &c);
        }
    }
    if (looked.isEmpty()) {
        return;
    }
    QHash<QString, const AppointmentModel*> was;
    was.reserve(looked.size());
    for (const AppointmentModel& a : before.source) {
        if (a.id && looked.contains(*a.id)) {
            was.insert(*a.id, &a);
        }
    }
    for (Card& c : cards) {
        const Card* old = looked.value(c.aptId);
        const AppointmentModel* apt = old ? was.value(c.aptId) : nullptr;
        if (!apt || !(*apt == c.apt)) {
            continue;
        }
        QList<AppointmentModel> customer = customerAppointments(c.apt);
        if (!customer.isSharedWith(old->customerApts) && customer != old->customerApts) {
            continue;
        }
        c.look = old->look;
        c.customerApts = std::move(customer);
        c.hasLook = true;
        c.apt = {};
    }
}

QList<DayGridModel::Card> DayGridModel::placeClusters(
    const QList<QList<AppointmentModel>>& clusters, int column, bool withLooks) const {
    QList<Card> out;
    // One card per booking, in a list kept while the day shows: no room left unfilled.
    qsizetype cards = 0;
    for (const auto& cluster : clusters) {
        cards += cluster.size();
    }
    out.reserve(cards);
    const QString id = columnStaffId(column);
    const double left = column * m_columnWidth;
    const bool byCustomer = withLooks && AppointmentCard::coloursByCustomer();
    // The zone once for the column; each start is read from the record's own parsed date.
    const QTimeZone zone = DateTimeUtils::shopZone();
    for (const auto& cluster : clusters) {
        const double share = m_columnWidth / cluster.size();
        for (qsizetype i = 0; i < cluster.size(); ++i) {
            const AppointmentModel& a = cluster[i];
            Card c;
            c.aptId = a.id.value_or(QString());
            c.staffId = id;
            c.key = id + QLatin1Char('|') + c.aptId;
            c.column = column;
            c.groupIndex = static_cast<int>(i);
            c.groupSize = static_cast<int>(cluster.size());
            c.x = left + i * share;
            const std::optional<QDateTime> start = a.fDate();
            c.y = AppointmentCard::gridTop(
                start ? start->toTimeZone(zone)
                      : DateTimeUtils::strToDateWithTz(a.fromDate.value_or(QString())));
            c.width = share - 1.5;
            c.height = AppointmentCard::gridHeightOf(a);
            if (withLooks) {
                c.look = AppointmentCard::of(a, customerAppointments(a), byCustomer);
                c.hasLook = true;
            } else {
                c.apt = a;
            }
            out.append(std::move(c));
        }
    }
    return out;
}

QList<AppointmentModel> DayGridModel::customerAppointments(const AppointmentModel& a) const {
    return m_list.aptsOfCustomerOf(a);
}

std::optional<AppointmentModel> DayGridModel::appointment(const QString& staffId,
                                                          const QString& aptId) const {
    for (const AppointmentModel& a : m_list.state().aptsForStaffDay(staffId, selectedDay())) {
        if (a.id == aptId) {
            return a;
        }
    }
    return std::nullopt;
}

void DayGridModel::updateGhosts() {
    QVariantList next;
    if (m_preview) {
        for (int i = 0; i < m_columns.size(); ++i) {
            const QList<AppointmentModel> mine = m_preview->state().getAptOfStaffId(m_columns[i]);
            if (mine.isEmpty()) {
                continue;
            }
            for (const Card& c :
                 placeClusters(AppointmentListCubit::computeOverlapGroups(mine), i, true)) {
                next.append(cardMap(c));
            }
        }
    }
    if (next != m_ghosts) {
        m_ghosts = next;
        Q_EMIT ghostsChanged();
    }
}

QVariantMap DayGridModel::cardMap(const Card& c) {
    return {{QStringLiteral("cardX"), c.x},
            {QStringLiteral("cardY"), c.y},
            {QStringLiteral("cardWidth"), c.width},
            {QStringLiteral("cardHeight"), c.height},
            {QStringLiteral("stripColor"), c.look.stripColor},
            {QStringLiteral("bodyColor"), c.look.bodyColor},
            {QStringLiteral("serviceText"), c.look.serviceRows.join(QLatin1Char('\n'))},
            {QStringLiteral("customerText"), c.look.customerText},
            {QStringLiteral("noteText"), c.look.noteText},
            {QStringLiteral("timeText"), c.look.timeText},
            {QStringLiteral("chip"), c.look.chip},
            {QStringLiteral("noShow"), c.look.noShow},
            {QStringLiteral("blocked"), c.look.blocked},
            {QStringLiteral("aptId"), c.aptId},
            {QStringLiteral("staffId"), c.staffId}};
}

QVariantMap DayGridModel::liftedCard() const {
    const auto& st = m_slots.state();
    if (!st.selectedApt || !st.draggingItem || st.draggingItem->slots.isEmpty()) {
        return {};
    }
    const int column = st.draggingItem->staffIndex;
    Card c;
    c.aptId = st.selectedApt->id.value_or(QString());
    c.staffId = columnStaffId(column);
    c.key = c.staffId + QLatin1Char('|') + c.aptId;
    c.column = column;
    c.x = column * m_columnWidth;
    c.y = st.draggingItem->slots.first().id * kSlotHeight;
    c.width = m_columnWidth - 1.5;
    c.look = AppointmentCard::of(*st.selectedApt, customerAppointments(*st.selectedApt));
    c.height = c.look.gridHeight;
    return cardMap(c);
}

QString DayGridModel::liftedKey() const {
    return m_slots.state().selectedApt ? m_gestures->liftedKey() : QString();
}

QVariantList DayGridModel::badges() const {
    QVariantList out;
    const QDateTime day = selectedDay();
    const auto badge = [&day](int slot, const QString& kind) {
        const DragItem item{slot};
        const auto [hour, quarter] = item.getTime();
        const QDateTime time = DateTimeUtils::convertPositionToTime(hour, quarter, day);
        return QVariantMap{
            {QStringLiteral("y"), slot * kSlotHeight},
            {QStringLiteral("text"), formatDatePattern(time, QStringLiteral("hh:mm"))},
            {QStringLiteral("kind"), kind}};
    };
    const auto& drag = m_slots.state().draggingItem;
    if (m_slots.state().selectedApt && drag && !drag->slots.isEmpty()) {
        out.append(badge(drag->slots.first().id, QStringLiteral("drag")));
    }
    const auto& pick = m_pick.state();
    if (!pick.isEmpty()) {
        out.append(badge(pick.selectedSlots.first().id, QStringLiteral("pick")));
        out.append(badge(pick.selectedSlots.last().id + 1, QStringLiteral("pick")));
    }
    return out;
}

void DayGridModel::updateVisible(const QSet<int>* columns) {
    // The cards in view and those within two quarter-hours above and below: a scroll
    // step brings in a few, and a delegate leaving hands its row to one entering.
    const QRectF near = m_viewport.adjusted(0, -kNearMargin, 0, kNearMargin);
    const auto kept = [columns](int column) { return columns && !columns->contains(column); };
    QList<const Card*> next;
    QHash<QString, const Card*> nextByKey;
    QList<PaintedCard> painted;
    painted.reserve(m_painted.size());
    qsizetype oldPainted = 0;
    std::optional<bool> byCustomer;
    for (int i = 0; i < m_columns.size(); ++i) {
        const double left = i * m_columnWidth;
        if (left > near.right() || left + m_columnWidth < near.left()) {
            continue;
        }
        // The painted cards are in column order: a kept column's are taken over as they are.
        while (oldPainted < m_painted.size() && m_painted[oldPainted].column < i) {
            ++oldPainted;
        }
        if (kept(i)) {
            while (oldPainted < m_painted.size() && m_painted[oldPainted].column == i) {
                painted.append(m_painted[oldPainted++]);
            }
            continue;
        }
        const auto layout = m_layouts.find(m_columns[i]);
        if (layout == m_layouts.end()) {
            continue;
        }
        for (Card& c : layout->cards) {
            // A card with no area draws nothing and takes no tap: it gets no delegate (a
            // column's overlap group of hundreds leaves each card narrower than its gap).
            if (c.width <= 0 || c.height <= 0) {
                continue;
            }
            if (c.y <= near.bottom() && c.y + c.height >= near.top()) {
                if (!c.hasLook) {
                    if (!byCustomer) {
                        byCustomer = AppointmentCard::coloursByCustomer();
                    }
                    c.customerApts = customerAppointments(c.apt);
                    c.look = AppointmentCard::of(c.apt, c.customerApts, *byCustomer);
                    c.hasLook = true;
                    c.apt = {};
                }
                if (c.width <= kTextInset && c.look.chip.isEmpty()) {
                    painted.append({QRectF(c.x, c.y, c.width, c.height), c.look.stripColor,
                                    c.look.bodyColor, c.key, c.aptId, c.column});
                    continue;
                }
                next.append(&c);
                nextByKey.insert(c.key, &c);
            }
        }
    }
    if (painted != m_painted) {
        m_painted = std::move(painted);
        Q_EMIT paintedChanged();
    }
    // Rows whose card stays keep it; the rows of cards leaving take the cards entering;
    // rows left over go in runs, further cards enter at the end in one batch.
    QSet<QString> staying;
    staying.reserve(m_visible.size());
    QList<int> freed;
    for (int i = 0; i < m_visible.size(); ++i) {
        if (kept(m_visible[i].column)) {
            staying.insert(m_visible[i].key);
            continue;
        }
        const Card* now = nextByKey.value(m_visible[i].key);
        if (!now) {
            freed.append(i);
            continue;
        }
        staying.insert(now->key);
        if (!(m_visible[i] == *now)) {
            m_visible[i] = *now;
            Q_EMIT dataChanged(index(i), index(i));
        }
    }
    QList<const Card*> entering;
    for (const Card* c : next) {
        if (!staying.contains(c->key)) {
            entering.append(c);
        }
    }
    const qsizetype reused = std::min(freed.size(), entering.size());
    // While some rows stay (a scroll), a row of the same width first: its texts then lay
    // out once. When every card changes (another day), rows follow the layout order, so a
    // day always shows its cards in the same order.
    QMultiHash<qint64, int> freedByWidth;
    if (!staying.isEmpty()) {
        for (const int row : freed) {
            freedByWidth.insert(qRound64(m_visible[row].width * 100), row);
        }
    }
    QList<const Card*> unmatched;
    QList<int> taken;
    for (qsizetype k = 0; k < reused; ++k) {
        const auto it = freedByWidth.find(qRound64(entering[k]->width * 100));
        if (it == freedByWidth.end()) {
            unmatched.append(entering[k]);
            continue;
        }
        const int row = *it;
        freedByWidth.erase(it);
        taken.append(row);
        m_visible[row] = *entering[k];
        Q_EMIT dataChanged(index(row), index(row));
    }
    for (const int row : freed) {
        if (unmatched.isEmpty()) {
            break;
        }
        if (!taken.contains(row)) {
            taken.append(row);
            m_visible[row] = *unmatched.takeFirst();
            Q_EMIT dataChanged(index(row), index(row));
        }
    }
    // The rows not taken go; entering cards past the freed rows' number enter below.
    std::sort(taken.begin(), taken.end());
    freed.removeIf(
        [&taken](int row) { return std::binary_search(taken.begin(), taken.end(), row); });
    for (qsizetype k = freed.size() - 1; k >= 0; --k) {
        const int last = freed[k];
        int first = last;
        while (k > 0 && freed[k - 1] == first - 1) {
            --k;
            first = freed[k];
        }
        beginRemoveRows({}, first, last);
        m_visible.remove(first, last - first + 1);
        endRemoveRows();
    }
    if (entering.size() > reused) {
        const int row = static_cast<int>(m_visible.size());
        beginInsertRows({}, row, row + static_cast<int>(entering.size() - reused) - 1);
        for (qsizetype k = reused; k < entering.size(); ++k) {
            m_visible.append(*entering[k]);
        }
        endInsertRows();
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
        case AptId:
            return c.aptId;
        case StaffId:
            return c.staffId;
        case Key:
            return c.key;
        default:
            return role >= LookFirst ? c.look.lookValue(role - LookFirst) : QVariant();
    }
}

QHash<int, QByteArray> DayGridModel::roleNames() const {
    QHash<int, QByteArray> names = AppointmentCard::lookRoleNames(LookFirst);
    names.insert(CardX, "cardX");
    names.insert(CardY, "cardY");
    names.insert(CardWidth, "cardWidth");
    names.insert(CardHeight, "cardHeight");
    names.insert(AptId, "aptId");
    names.insert(StaffId, "staffId");
    names.insert(Key, "key");
    return names;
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

std::optional<DayGridModel::CardHit> DayGridModel::cardAt(double x, double y) const {
    const QString lifted = liftedKey();
    // Later rows are drawn above earlier ones.
    for (auto it = m_visible.crbegin(); it != m_visible.crend(); ++it) {
        const Card& c = *it;
        if (c.key != lifted && x >= c.x && x <= c.x + c.width && y >= c.y && y <= c.y + c.height) {
            return CardHit{c.aptId, c.staffId, c.column};
        }
    }
    // A point away from the delegates: the column's laid-out cards (side by side, so
    // none covers another).
    const auto layout = m_layouts.constFind(columnStaffId(columnAt(x)));
    if (layout == m_layouts.constEnd()) {
        return std::nullopt;
    }
    for (const Card& c : layout->cards) {
        if (c.key != lifted && x >= c.x && x <= c.x + c.width && y >= c.y && y <= c.y + c.height) {
            return CardHit{c.aptId, c.staffId, c.column};
        }
    }
    return std::nullopt;
}

std::optional<AppointmentCard> DayGridModel::lookOf(const QString& key) const {
    const auto layout = m_layouts.constFind(key.section(QLatin1Char('|'), 0, 0));
    if (layout == m_layouts.constEnd()) {
        return std::nullopt;
    }
    for (const Card& c : layout->cards) {
        if (c.key == key) {
            return c.hasLook ? std::optional<AppointmentCard>(c.look) : std::nullopt;
        }
    }
    return std::nullopt;
}

void DayGridModel::refreshNow() {
    const QDateTime day = selectedDay();
    const QDateTime shopNow = DateTimeUtils::shopNow();
    const double y = AppointmentCard::gridTop(shopNow) + 1;
    // Before the grid's first hour the line would stand above it, under the staff header.
    const bool show = day.date() == shopNow.date() && y >= 0;
    const QString text = formatDatePattern(shopNow, QStringLiteral("hh:mm"));
    if (show != m_showNow || y != m_nowY || text != m_nowText) {
        m_showNow = show;
        m_nowY = y;
        m_nowText = text;
        Q_EMIT nowChanged();
    }
}
