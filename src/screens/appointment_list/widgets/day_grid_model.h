#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QRectF>
#include <QTimer>
#include <QVariantList>

#include "screens/appointment/widgets/appointment_card.h"

class AppointmentListCubit;
class TimeslotsCubit;
class PickTimeToCreatingAptCubit;

// The day grid's geometry and the cards near the viewport, one row per card. Columns are
// laid out again only when their appointment list object changes; scrolling adds and
// removes rows at the edges, so delegates already shown stay.
// Roles: cardX, cardY, cardWidth, cardHeight (grid pixels under the header), stripColor,
// bodyColor, serviceText (rows joined by new lines), customerText, noteText, timeText,
// chip, noShow, blocked, aptId, staffId.
class DayGridModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the calendar tab")
    Q_PROPERTY(double columnWidth READ columnWidth NOTIFY layoutChanged)
    Q_PROPERTY(double contentWidth READ contentWidth NOTIFY layoutChanged)
    Q_PROPERTY(QVariantList columns READ columns NOTIFY layoutChanged)
    Q_PROPERTY(QStringList hourLabels READ hourLabels CONSTANT)
    Q_PROPERTY(bool showNow READ showNow NOTIFY nowChanged)
    Q_PROPERTY(double nowY READ nowY NOTIFY nowChanged)
    Q_PROPERTY(QString nowText READ nowText NOTIFY nowChanged)
    Q_PROPERTY(bool noColumns READ noColumns NOTIFY layoutChanged)
    Q_PROPERTY(QVariantList pickBox READ pickBox NOTIFY pickChanged)
public:
    enum Role {
        CardX = Qt::UserRole + 1,
        CardY,
        CardWidth,
        CardHeight,
        StripColor,
        BodyColor,
        ServiceText,
        CustomerText,
        NoteText,
        TimeText,
        Chip,
        NoShow,
        Blocked,
        AptId,
        StaffId
    };

    static constexpr double kHourColumn = 55;
    static constexpr double kSlotHeight = 25;
    static constexpr double kMinColumn = 100;

    DayGridModel(AppointmentListCubit& list, TimeslotsCubit& slots,
                 PickTimeToCreatingAptCubit& pick, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    double columnWidth() const { return m_columnWidth; }
    double contentWidth() const { return m_columnWidth * m_columns.size(); }
    QVariantList columns() const;
    static QStringList hourLabels();
    bool showNow() const { return m_showNow; }
    double nowY() const { return m_nowY; }
    QString nowText() const { return m_nowText; }
    bool noColumns() const { return m_columns.isEmpty(); }
    // [x, y, width, height] of the picked range, or empty.
    QVariantList pickBox() const;

    // The window width decides the column width: (W - 55) / n, at least 100.
    Q_INVOKABLE void setWindowWidth(double width);
    // The grid area in view (grid pixels), so only nearby cards have delegates.
    Q_INVOKABLE void setViewport(double x, double y, double width, double height);
    // A tap on the grid at grid pixels: a free slot starts a pick and hands it over;
    // a card selects it. Returns what was hit: "card", "slot" or "".
    Q_INVOKABLE QString tapAt(double x, double y);
    // A press-drag from a free slot: start, every move, end.
    Q_INVOKABLE bool pressAt(double x, double y);
    Q_INVOKABLE void dragTo(double x, double y);
    Q_INVOKABLE void release();
    // Whether the slot of a column is inside working hours (for the slot painter).
    bool available(int column, int slot) const;
    QString columnStaffId(int column) const;
    // The time of day shown by a y position (minutes since 06:00 rounded to quarters).
    static int slotAt(double y);
    // Recomputes the now-line (the device's today, "now" in the shop's zone).
    Q_INVOKABLE void refreshNow();

Q_SIGNALS:
    void layoutChanged();
    void nowChanged();
    void pickChanged();
    // A pick was made: the member, its start (plain date-time) and its length in minutes.
    void pickHandedOver(const QString& staffId, const QDateTime& start, int totalMinutes);
    void cardTapped(const QString& aptId);

private:
    struct Card {
        QString key;  // staffId + "|" + apt id
        int column = 0;
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        AppointmentCard look;
        QString aptId;
        QString staffId;
        friend bool operator==(const Card& a, const Card& b) {
            return a.key == b.key && a.x == b.x && a.y == b.y && a.width == b.width &&
                   a.height == b.height && a.look.serviceRows == b.look.serviceRows &&
                   a.look.customerText == b.look.customerText &&
                   a.look.noteText == b.look.noteText && a.look.timeText == b.look.timeText &&
                   a.look.bodyColor == b.look.bodyColor && a.look.noShow == b.look.noShow;
        }
    };
    struct ColumnLayout {
        QList<AppointmentModel> source;  // the list object laid out
        QList<Card> cards;
    };

    void onListState();
    void relayoutColumns(bool all);
    void layoutColumn(int index);
    void updateVisible();
    int columnAt(double x) const;
    void handOver();

    AppointmentListCubit& m_list;
    TimeslotsCubit& m_slots;
    PickTimeToCreatingAptCubit& m_pick;
    QList<QString> m_columns;  // staff ids
    QList<QVariantMap> m_columnInfo;
    QHash<QString, ColumnLayout> m_layouts;
    QList<Card> m_visible;
    double m_windowWidth = 390;
    double m_columnWidth = kMinColumn;
    QRectF m_viewport{0, 0, 1280, 1900};
    bool m_showNow = false;
    double m_nowY = 0;
    QString m_nowText;
    QTimer m_nowTimer;
    bool m_dragging = false;
};
