/*
 * Turns the cubit's notification list into rows for a QML view. Each state change of the attached
 * cubit runs follow, which compares the new list with the copy held in m_shown and announces
 * either single-row changes or a full reset. The view then reads the rows through data, which
 * works from that copy and not from the cubit, so rows and announcements stay in step.
 */
#include "screens/notification/notification_rows.h"

#include "utils/date_time_utils.h"

NotificationRows::NotificationRows(QObject* parent) : QAbstractListModel(parent) {}

// Setting the same cubit again does nothing. A null cubit is allowed and empties the rows.
void NotificationRows::setCubit(NotificationCubit* cubit) {
    if (m_cubit == cubit) {
        return;
    }
    if (m_cubit) {
        // Without this the previous cubit's states would still trigger follow.
        disconnect(m_cubit, nullptr, this, nullptr);
    }
    m_cubit = cubit;
    if (m_cubit) {
        connect(m_cubit, &BaseCubit::stateChanged, this, &NotificationRows::follow);
    }
    // The rows are brought up to date first, so a listener of cubitChanged already sees the new
    // cubit's list.
    follow();
    Q_EMIT cubitChanged();
}

void NotificationRows::follow() {
    const QList<NotificationDto> next =
        m_cubit ? m_cubit->state().notifications : QList<NotificationDto>();
    // Rows count as the same when both lists have equal length and the same message ids in the
    // same order. With ids 1, 2 shown, a new list 1, 2 is updated in place, while 3, 1, 2 or 2, 1
    // resets the model.
    bool sameRows = next.size() == m_shown.size();
    for (qsizetype i = 0; sameRows && i < next.size(); ++i) {
        sameRows = next.at(i).messageId == m_shown.at(i).messageId;
    }
    if (sameRows) {
        for (qsizetype i = 0; i < next.size(); ++i) {
            if (!(next.at(i) == m_shown.at(i))) {
                m_shown[i] = next.at(i);
                // No roles are named, so the view reads all roles of this row again.
                Q_EMIT dataChanged(index(static_cast<int>(i)), index(static_cast<int>(i)));
            }
        }
    } else {
        beginResetModel();
        m_shown = next;
        endResetModel();
    }
    // Sent even when no row differs, because loading can change while the list stays the same.
    Q_EMIT changed();
}

int NotificationRows::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_shown.size());
}

QVariant NotificationRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_shown.size()) {
        return {};
    }
    const NotificationDto& n = m_shown.at(index.row());
    const std::optional<NotificationType> kind = n.messageType;
    switch (role) {
        case UnreadRole:
            return !n.isRead;
        case IconRole: {
            if (!kind) {
                return QString();
            }
            const QString label = notificationTypeTitle(*kind);
            // The icon is picked by the title's text, so the titles must keep these exact words; a
            // known kind with another title gets the cancel icon.
            return label == QLatin1String("Create")
                       ? QStringLiteral("assets/icons/ic_work_sheet.svg")
                   : label == QLatin1String("Edit")
                       ? QStringLiteral("assets/icons/ic_edit_3.svg")
                       : QStringLiteral("assets/icons/ic_round-cancel.svg");
        }
        case TimeRole: {
            const std::optional<QDateTime> at = n.notificationTime();
            return at ? DateTimeUtils::convertToShopTz(*at).toString(
                            QStringLiteral("yyyy-MM-dd | HH:mm:ss"))
                      : QString();
        }
        case LabelRole:
            return (kind ? notificationTypeTitle(*kind) : QString()) + QStringLiteral(": ");
        case ContentRole:
            return n.content.value_or(QString()).trimmed();
        case RichRole:
            // Contents come from outside: escaped before they go into rich text.
            return QStringLiteral("<b>") +
                   ((kind ? notificationTypeTitle(*kind) : QString()) + QStringLiteral(": "))
                       .toHtmlEscaped() +
                   QStringLiteral("</b>") + n.content.value_or(QString()).trimmed().toHtmlEscaped();
        default:
            return {};
    }
}

QHash<int, QByteArray> NotificationRows::roleNames() const {
    return {{UnreadRole, "unread"}, {IconRole, "icon"},       {TimeRole, "time"},
            {LabelRole, "label"},   {ContentRole, "content"}, {RichRole, "rich"}};
}
