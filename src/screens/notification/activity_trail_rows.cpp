/*
 * Maps days and their cards onto one run of rows and keeps that mapping in step with which days
 * are expanded. countRows() must run after each change to the days or their expansion, since
 * rowCount() and data() rely on the first-row table and total it computes. setDays() resets the
 * whole model, while toggle() announces just the cards of one day. Both share the remembered
 * choices, keyed by title.
 */
#include "screens/notification/activity_trail_rows.h"

#include <algorithm>

ActivityTrailRows::ActivityTrailRows(QObject* parent) : QAbstractListModel(parent) {}

void ActivityTrailRows::setDays(QList<ActivityTrailDay> days) {
    // Only choices whose title is in the new list are carried over, so an empty list forgets them
    // all.
    QHash<QString, bool> kept;
    for (ActivityTrailDay& d : days) {
        if (const auto it = m_chosen.constFind(d.title); it != m_chosen.cend()) {
            d.expanded = it.value();
            kept.insert(d.title, it.value());
        }
    }
    beginResetModel();
    m_days = std::move(days);
    m_chosen = std::move(kept);
    countRows();
    endResetModel();
    Q_EMIT daysChanged();
}

void ActivityTrailRows::toggle(int section) {
    if (section < 0 || section >= m_days.size()) {
        return;
    }
    ActivityTrailDay& day = m_days[section];
    // With days of 3 and 2 cards and only the first expanded, the titles are at rows 0 and 4;
    // toggling the second inserts rows 5 to 6. A day without cards skips the begin and end calls,
    // as its range would be empty.
    const int first = m_firstRow.at(section) + 1;
    const int n = static_cast<int>(day.cards.size());
    if (n > 0) {
        if (day.expanded) {
            beginRemoveRows({}, first, first + n - 1);
        } else {
            beginInsertRows({}, first, first + n - 1);
        }
    }
    // The change and the recount must lie between the begin and end calls. The flag is flipped
    // here, so the test below reads the opposite way from the one above.
    day.expanded = !day.expanded;
    m_chosen.insert(day.title, day.expanded);
    countRows();
    if (n > 0) {
        if (day.expanded) {
            endInsertRows();
        } else {
            endRemoveRows();
        }
    }
    // A day's own cards come after its title, so the title's row is the same before and after the
    // toggle.
    const QModelIndex title = index(m_firstRow.at(section));
    Q_EMIT dataChanged(title, title, {ExpandedRole});
}

int ActivityTrailRows::shownCards(int section) const {
    const ActivityTrailDay& d = m_days.at(section);
    return d.expanded ? static_cast<int>(d.cards.size()) : 0;
}

void ActivityTrailRows::countRows() {
    m_firstRow.resize(m_days.size());
    int row = 0;
    for (int i = 0; i < m_days.size(); ++i) {
        m_firstRow[i] = row;
        row += 1 + shownCards(i);
    }
    m_rows = row;
}

int ActivityTrailRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

QVariant ActivityTrailRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows) {
        return {};
    }
    // The day whose title row is the last at or before this row.
    const auto after = std::upper_bound(m_firstRow.cbegin(), m_firstRow.cend(), index.row());
    // With titles at rows 0 and 4, row 2 gives section 0 and record 1, while row 4 gives section 1
    // and record -1, its title.
    const int section = static_cast<int>(after - m_firstRow.cbegin()) - 1;
    const int record = index.row() - m_firstRow.at(section) - 1;
    const ActivityTrailDay& day = m_days.at(section);
    switch (role) {
        case IsDayRole:
            return record < 0;
        case SectionRole:
            return section;
        case RecordRole:
            return record;
        case TitleRole:
            return day.title;
        case ExpandedRole:
            return day.expanded;
        default:
            break;
    }
    if (record < 0) {
        // A title row reads its card texts as empty; other roles it does not have.
        const bool cardText =
            role == IconRole || role == TimeRole || role == BookingIdRole || role == RichRole;
        return cardText ? QVariant(QString()) : QVariant();
    }
    // The index is in range because a collapsed day contributes no card rows.
    const ActivityTrailCard& card = day.cards.at(record);
    switch (role) {
        case IconRole:
            return card.icon;
        case TimeRole:
            return card.time;
        case BookingIdRole:
            return card.bookingId;
        case RichRole:
            return card.rich;
        case DiffsRole:
            return card.diffs;
        default:
            return {};
    }
}

QHash<int, QByteArray> ActivityTrailRows::roleNames() const {
    return {
        {IsDayRole, "isDay"}, {SectionRole, "section"},     {RecordRole, "record"},
        {TitleRole, "title"}, {ExpandedRole, "expanded"},   {IconRole, "icon"},
        {TimeRole, "time"},   {BookingIdRole, "bookingId"}, {RichRole, "rich"},
        {DiffsRole, "diffs"},
    };
}
