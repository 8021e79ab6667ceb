/*
 * Turns a list of time-off records into display text for QML and applies a new list with the
 * smallest row change it recognises. setEntries compares the new list with the held one and picks
 * an insert, a removal, per-row updates or a reset, so a view can keep its position. data then
 * builds the texts from the stored records on request; nothing is cached.
 */
#include "screens/settings/staff_member/cubits/time_off/time_off_list_model.h"

#include <QLocale>

#include "screens/settings/staff_member/cubits/time_off/repeat_type.h"

namespace {

// The locale is fixed to US English, so day and month names do not follow the device's language.
QString format(const std::optional<QDateTime>& day, const QString& pattern) {
    if (!day) {
        return QString();
    }
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(*day, pattern);
}

// A missing note and an empty one count alike, so both show the placeholder text.
bool hasText(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

}  // namespace

QString timeOffDayText(const std::optional<QDateTime>& day) {
    return format(day, QStringLiteral("ddd, MMM dd, yyyy"));
}

int TimeOffListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant TimeOffListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_entries.size()) {
        return {};
    }
    const TimeOffDTO& t = m_entries.at(index.row());
    switch (role) {
        case IdRole:
            return t.id.value_or(QString());
        case FromRole:
            return timeOffDayText(t.fromDate);
        case ToRole:
            return timeOffDayText(t.toDate);
        case RepeatRole:
            return repeatText(t.interval, t.type);
        case NoteRole:
            return hasText(t.note) ? *t.note : QStringLiteral("No description");
        case TitleRole:
            return hasText(t.note) ? *t.note : QStringLiteral("No title");
        case DaysRole: {
            const QString pattern = QStringLiteral("ddd, MMM dd yyyy");
            return format(t.fromDate, pattern) + QStringLiteral(" -> ") + format(t.toDate, pattern);
        }
        default:
            return {};
    }
}

QHash<int, QByteArray> TimeOffListModel::roleNames() const {
    return {{IdRole, "timeOffId"},      {FromRole, "fromText"}, {ToRole, "toText"},
            {RepeatRole, "repeatText"}, {NoteRole, "noteText"}, {TitleRole, "title"},
            {DaysRole, "daysText"}};
}

void TimeOffListModel::setEntries(const QList<TimeOffDTO>& entries) {
    const qsizetype old = m_entries.size();
    const qsizetype now = entries.size();
    // Growth with an unchanged start is an append: 20 rows becoming 40 insert rows 20 to 39. An
    // empty old list matches too, so a first load is an insert and not a reset.
    if (now > old && std::equal(m_entries.cbegin(), m_entries.cend(), entries.cbegin())) {
        beginInsertRows({}, static_cast<int>(old), static_cast<int>(now - 1));
        m_entries = entries;
        endInsertRows();
    } else if (now + 1 == old) {
        // Finds the first row that differs, then checks that the rest matches once that row is
        // skipped. From A, B, C to A, C it stops at 1 and compares C with C, so row 1 is removed.
        qsizetype at = 0;
        while (at < now && m_entries.at(at) == entries.at(at)) {
            ++at;
        }
        if (!std::equal(entries.cbegin() + at, entries.cend(), m_entries.cbegin() + at + 1)) {
            beginResetModel();
            m_entries = entries;
            endResetModel();
        } else {
            beginRemoveRows({}, static_cast<int>(at), static_cast<int>(at));
            m_entries = entries;
            endRemoveRows();
        }
    } else if (now == old) {
        // The new list is stored before the signals go out, because views read data() again as
        // they handle dataChanged.
        const QList<TimeOffDTO> before = std::exchange(m_entries, entries);
        for (qsizetype i = 0; i < now; ++i) {
            if (!(before.at(i) == entries.at(i))) {
                Q_EMIT dataChanged(index(static_cast<int>(i)), index(static_cast<int>(i)));
            }
        }
        // The length is the same, so countChanged is not sent.
        return;
    } else {
        beginResetModel();
        m_entries = entries;
        endResetModel();
    }
    Q_EMIT countChanged();
}
