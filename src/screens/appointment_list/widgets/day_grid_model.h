#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QRectF>
#include <QSet>
#include <QTimer>
#include <QVariantList>
#include <memory>
#include <optional>
#include <vector>

#include "core/events/event_bus.h"
#include "models/staff/staff_model.h"
#include "screens/appointment/widgets/appointment_card.h"
#include "screens/appointment_list/widgets/day_grid_gestures.h"
#include "screens/appointment_list/widgets/day_grid_scroll.h"

class AppointmentListCubit;
class AppointmentPreviewCubit;
class ModifyAptCubit;
class TimeslotsCubit;
class PickTimeToCreatingAptCubit;

// The day grid's geometry and the cards near the viewport, one row per card (cards too
// narrow for their texts are handed to the card painter instead). Columns are
// laid out again only when their day or their appointment list changes. Rows are places
// for delegates: a card leaving hands its row to a card entering (scrolling, another day),
// so a delegate is made or dropped only when the number of cards near the viewport changes.
// Roles: cardX, cardY, cardWidth, cardHeight (grid pixels under the header), stripColor,
// bodyColor, serviceText (rows joined by new lines), customerText, noteText, timeText,
// chip, noShow, blocked, aptId, staffId.
// Beside the rows it shows what lies over the cards: the lifted card, the ghost cards of
// a booking being composed, the picked range's outline and the hour column's badges.
class DayGridModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the calendar tab")
    Q_PROPERTY(double columnWidth READ columnWidth NOTIFY geometryChanged)
    Q_PROPERTY(double contentWidth READ contentWidth NOTIFY geometryChanged)
    Q_PROPERTY(QVariantList columns READ columns NOTIFY geometryChanged)
    Q_PROPERTY(QStringList hourLabels READ hourLabels CONSTANT)
    Q_PROPERTY(bool showNow READ showNow NOTIFY nowChanged)
    Q_PROPERTY(double nowY READ nowY NOTIFY nowChanged)
    Q_PROPERTY(QString nowText READ nowText NOTIFY nowChanged)
    Q_PROPERTY(bool noColumns READ noColumns NOTIFY geometryChanged)
    Q_PROPERTY(QVariantList pickBox READ pickBox NOTIFY pickChanged)
    Q_PROPERTY(QVariantList badges READ badges NOTIFY badgesChanged)
    Q_PROPERTY(QVariantMap liftedCard READ liftedCard NOTIFY liftedChanged)
    Q_PROPERTY(QString liftedKey READ liftedKey NOTIFY liftedChanged)
    Q_PROPERTY(QVariantList ghostCards READ ghostCards NOTIFY ghostsChanged)
    Q_PROPERTY(QString selectedAptId READ selectedAptId NOTIFY selectedChanged)
    Q_PROPERTY(DayGridGestures* gestures READ gestures CONSTANT)
    Q_PROPERTY(DayGridScroll* scroll READ scroll CONSTANT)
    Q_PROPERTY(double openingY READ openingY NOTIFY dayOpened)
public:
    enum Role {
        CardX = Qt::UserRole + 1,
        CardY,
        CardWidth,
        CardHeight,
        AptId,
        StaffId,
        Key,
        // The card's look (AppointmentCard::LookRole) from here on.
        LookFirst
    };

    static constexpr double kHourColumn = 55;
    static constexpr double kSlotHeight = 25;
    static constexpr double kMinColumn = 100;
    // How far above and below the viewport cards still have delegates (grid pixels).
    static constexpr double kNearMargin = 2 * kSlotHeight;
    // A card no wider than this shows none of its texts (they start 8 in from its left).
    static constexpr double kTextInset = 8;

    // A card near the viewport too narrow for its texts (and without a chip): drawn by
    // the card painter with its strip, body and selection border instead of a delegate,
    // and read by assistive technology through the painter's accessible children.
    struct PaintedCard {
        QRectF box;
        QColor strip;
        QColor body;
        QString key;
        QString aptId;
        int column = 0;
        friend bool operator==(const PaintedCard&, const PaintedCard&) = default;
    };

    // A card under a point.
    struct CardHit {
        QString aptId;
        QString staffId;
        int column = 0;
    };

    DayGridModel(AppointmentListCubit& list, TimeslotsCubit& slots,
                 PickTimeToCreatingAptCubit& pick, QObject* parent = nullptr);
    ~DayGridModel() override;

    // The selection (marks, the hand-over, a card tap) and the ghost cards' holder; both
    // optional, not owned.
    void attach(ModifyAptCubit* modify, AppointmentPreviewCubit* preview);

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
    // The hour column's badges: {y (grid pixels of the time), text, kind: "drag" | "pick"}.
    QVariantList badges() const;
    // The lifted card's look and place (as the roles name them), empty while none.
    QVariantMap liftedCard() const;
    // "staffId|aptId" of the card whose place is empty while it is lifted.
    QString liftedKey() const;
    QVariantList ghostCards() const { return m_ghosts; }
    const QList<PaintedCard>& paintedCards() const { return m_painted; }
    // The look of the card of this key ("staffId|aptId") once it has been near the view
    // (what assistive technology reads for a painted card), or none.
    std::optional<AppointmentCard> lookOf(const QString& key) const;
    QString selectedAptId() const { return m_selectedAptId; }
    DayGridGestures* gestures() const { return m_gestures.get(); }
    DayGridScroll* scroll() const { return m_scroll.get(); }

    // The window width decides the column width: (W - 55) / n, at least 100.
    Q_INVOKABLE void setWindowWidth(double width);
    // The grid area in view (grid pixels), so only nearby cards have delegates.
    Q_INVOKABLE void setViewport(double x, double y, double width, double height);
    // Whether the slot of a column is inside working hours (for the slot painter).
    bool available(int column, int slot) const;
    QString columnStaffId(int column) const;
    int columnCount() const { return static_cast<int>(m_columns.size()); }
    // The column under x (grid pixels), or -1.
    int columnAt(double x) const;
    // The slot under y (grid pixels); may lie outside 0..75.
    static int slotAt(double y);
    // The topmost card shown under a point (grid pixels), the lifted one excepted.
    std::optional<CardHit> cardAt(double x, double y) const;
    // The selected day and its members (the columns).
    QDateTime selectedDay() const;
    const QList<StaffModel>& staffs() const { return m_staffs; }
    std::optional<AppointmentModel> appointment(const QString& staffId, const QString& aptId) const;
    // The day's appointments of the appointment's customer.
    QList<AppointmentModel> customerAppointments(const AppointmentModel& apt) const;
    ModifyAptCubit* modify() const;
    // The booking after (or before) the card of this key in the keyboard's order: by time
    // within a column, then the next column; an empty key gives the first (or last) one.
    // {key, x, y, width, height} in grid pixels, or empty at the end. Cards too narrow for
    // a delegate of their own are left out.
    Q_INVOKABLE QVariantMap tabNeighbour(const QString& key, bool forward) const;
    // Reads the slots' availability again (the layout changed back to the day grid).
    void refreshAvailability();
    // Recomputes the now-line (the device's today, "now" in the shop's zone).
    Q_INVOKABLE void refreshNow();
    // Where the view scrolls when a day opens (grid pixels): the day's first working slot
    // of any column, on today the current hour when that is later; -1 before any day has
    // its working hours.
    double openingY() const { return m_openingY; }

Q_SIGNALS:
    // The columns or their widths changed (not the rows: those signal as a list model does).
    void geometryChanged();
    // The slots' working-hour looks changed (another day, hours that arrived).
    void availabilityChanged();
    void nowChanged();
    void pickChanged();
    void badgesChanged();
    void liftedChanged();
    void ghostsChanged();
    void selectedChanged();
    // A newly shown day has its working hours: the view scrolls to openingY.
    void dayOpened();
    void paintedChanged();

private:
    // Announces the selected day once its working hours are known.
    void checkOpening();
    struct Card {
        QString key;  // staffId + "|" + apt id
        int column = 0;
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        // Made when the card first comes near the viewport (most of a busy day never does).
        AppointmentCard look;
        bool hasLook = false;
        // The customer's bookings of the day the look was made with (it numbers the card).
        QList<AppointmentModel> customerApts;
        AppointmentModel apt;
        QString aptId;
        QString staffId;
        // Its place in its overlap group, so a new column width only moves it.
        int groupIndex = 0;
        int groupSize = 1;
        friend bool operator==(const Card& a, const Card& b) {
            return a.key == b.key && a.x == b.x && a.y == b.y && a.width == b.width &&
                   a.height == b.height && a.look.serviceRows == b.look.serviceRows &&
                   a.look.customerText == b.look.customerText &&
                   a.look.noteText == b.look.noteText && a.look.timeText == b.look.timeText &&
                   a.look.chip == b.look.chip && a.look.stripColor == b.look.stripColor &&
                   a.look.bodyColor == b.look.bodyColor && a.look.noShow == b.look.noShow;
        }
    };
    struct ColumnLayout {
        QDate day;                       // the day laid out
        QList<AppointmentModel> source;  // the list object laid out
        QList<Card> cards;
    };

    void onListState();
    void syncAvailability(const QList<StaffModel>& staff, bool columnsChanged);
    void relayoutColumns(bool all);
    // The column width changed: cards move and resize, their looks stay.
    void rescaleColumns();
    // With `keepLooks`, cards whose booking and customer's bookings are as they were keep
    // the looks they had.
    void layoutColumn(int index, bool keepLooks);
    void keepLooks(const ColumnLayout& before, QList<Card>& cards) const;
    // The cards of overlap groups placed in a column; their looks now or when first shown.
    QList<Card> placeClusters(const QList<QList<AppointmentModel>>& clusters, int column,
                              bool withLooks) const;
    // The cards near the viewport again; with `columns`, only those columns' cards are
    // read again and the others' rows stay as they are.
    void updateVisible(const QSet<int>* columns = nullptr);
    void updateGhosts();
    void updateSelected();
    void onSelection();
    static QVariantMap cardMap(const Card& card);

    AppointmentListCubit& m_list;
    TimeslotsCubit& m_slots;
    PickTimeToCreatingAptCubit& m_pick;
    QPointer<ModifyAptCubit> m_modify;
    QPointer<AppointmentPreviewCubit> m_preview;
    QList<StaffModel> m_staffs;
    QDate m_availabilityDay;
    QList<QString> m_columns;  // staff ids
    QList<QVariantMap> m_columnInfo;
    QHash<QString, ColumnLayout> m_layouts;
    QList<Card> m_visible;
    QList<PaintedCard> m_painted;
    QVariantList m_ghosts;
    QString m_selectedAptId;
    double m_windowWidth = 0;
    double m_columnWidth = kMinColumn;
    // Until the view reports it: the top of the day on a tablet.
    QRectF m_viewport{0, 0, 1280, 800};
    bool m_showNow = false;
    double m_nowY = 0;
    QString m_nowText;
    QTimer m_nowTimer;
    QDate m_openedDay;
    double m_openingY = -1;
    std::vector<EventBus::Subscription> m_subscriptions;
    std::unique_ptr<DayGridScroll> m_scroll;
    std::unique_ptr<DayGridGestures> m_gestures;
};
