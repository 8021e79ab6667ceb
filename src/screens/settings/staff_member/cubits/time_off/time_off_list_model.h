#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QList>

#include "models/time_off/time_off_dto.h"

// The rows of a member's time off, changed in place as the holder's list changes.
// Roles:
//   timeOffId  the service's id
//   fromText   first day, "EEE, MMM dd, yyyy" (empty without a day)
//   toText     last day, same form
//   repeatText "No repeat" or "Every 3 Days"
//   noteText   the note, or "No description"
//   title      the note, or "No title" (phone)
//   daysText   "EEE, MMM dd yyyy -> EEE, MMM dd yyyy" (phone; a missing day is empty)
class TimeOffListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a time-off holder")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        FromRole,
        ToRole,
        RepeatRole,
        NoteRole,
        TitleRole,
        DaysRole
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Applies the holder's new list: appended rows are inserted, one removed row is
    // removed, same-length lists change the rows that differ; anything else resets.
    void setEntries(const QList<TimeOffDTO>& entries);
    const QList<TimeOffDTO>& entries() const { return m_entries; }

Q_SIGNALS:
    void countChanged();

private:
    QList<TimeOffDTO> m_entries;
};

// "EEE, MMM dd, yyyy" of a day, empty for none.
QString timeOffDayText(const std::optional<QDateTime>& day);
