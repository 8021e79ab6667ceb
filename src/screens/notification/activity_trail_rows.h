#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QVariant>

// One record card of the audit trail, ready to show.
struct ActivityTrailCard {
    QString icon;       // the action's icon asset, "" without an action
    QString time;       // "hh:mm AP" in the shop's zone
    QString bookingId;  // the booking the record is about, if any
    QString rich;       // actor in bold and the sentence, both escaped
    QVariant diffs;     // the change lines
};

// One day of the audit trail: its title, whether it starts expanded, its cards.
struct ActivityTrailDay {
    QString title;
    bool expanded = false;
    QList<ActivityTrailCard> cards;
};

// The audit trail as one flat list: a title row per day followed, while the day is
// expanded, by its record cards. A list view then builds only the rows in view, and
// expanding or collapsing a day inserts or removes its cards in place, so the list keeps
// its position.
class ActivityTrailRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the activity page's holder")
    Q_PROPERTY(int dayCount READ dayCount NOTIFY daysChanged)
public:
    enum Role {
        IsDayRole = Qt::UserRole + 1,  // a day's title row (else a record card)
        SectionRole,                   // the day's index
        RecordRole,                    // the card's index within its day; -1 on a title row
        TitleRole,
        ExpandedRole,
        IconRole,
        TimeRole,
        BookingIdRole,
        RichRole,
        DiffsRole,
    };

    explicit ActivityTrailRows(QObject* parent = nullptr);

    // Replaces the days. A day the user expanded or collapsed keeps that choice (by title)
    // until the days are replaced by a list without it.
    void setDays(QList<ActivityTrailDay> days);
    // Expands a collapsed day or collapses an expanded one.
    Q_INVOKABLE void toggle(int section);

    int dayCount() const { return static_cast<int>(m_days.size()); }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void daysChanged();

private:
    int shownCards(int section) const;
    void countRows();

    QList<ActivityTrailDay> m_days;
    QList<int> m_firstRow;  // the row of each day's title
    int m_rows = 0;
    QHash<QString, bool> m_chosen;
};
