#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QQuickPaintedItem>
#include <memory>
#include <optional>

#include "models/staff/staff_model.h"
#include "screens/appointment/cubit/drag_item.h"
#include "screens/appointment/widgets/appointment_card.h"
#include "screens/appointment_list/cubits/triple_date_model.h"

class AppointmentListCubit;
class ModifyAptCubit;
class PickTimeToCreatingAptCubit;
class StaffDragModel;
class TimeslotsCubit;

// A card laid out in a pager page (page pixels: 25 per quarter hour from 06:00).
struct StaffPageCard {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    QString aptId;
    // The id of its day column ("staffIdToday", ...).
    QString columnId;
    AppointmentCard look;
};

// The staff side's three-day pager: one row per page of the holder's pages, with the
// day headings ("09 Wed"). It tells the holder which page the view settled on, ignores the
// index shift of a page inserted in front, and passes the holder's jumps to the view.
// The pages take the day grid's gestures, each column standing for its day (`drag`).
// Roles: heading0, heading1, heading2, todayColumn (0..2, or -1 when the page does not
// hold the shop's today).
class StaffPagerModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the calendar tab")
    Q_MOC_INCLUDE("screens/appointment_list/widgets/staff_drag_model.h")
    Q_PROPERTY(int position READ position NOTIFY positionChanged)
    Q_PROPERTY(double columnWidth READ columnWidth NOTIFY geometryChanged)
    Q_PROPERTY(double pageWidth READ pageWidth NOTIFY geometryChanged)
    Q_PROPERTY(int columnItems READ columnItems NOTIFY columnsChanged)
    Q_PROPERTY(StaffDragModel* drag READ drag CONSTANT)
public:
    static constexpr double kHourColumn = 55;
    static constexpr double kPullTrigger = 80;

    StaffPagerModel(AppointmentListCubit& list, TimeslotsCubit& slots,
                    PickTimeToCreatingAptCubit& pick, ModifyAptCubit& modify,
                    QObject* parent = nullptr);
    ~StaffPagerModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // "dd EEE", as in "07 Mon".
    static QString headingOf(const QDateTime& date);
    // Column 0, 1 or 2 of a page: its yesterday, today or tomorrow.
    static QDateTime dayOf(const TripleDateModel& page, int column);
    // The column of page `page` that is the shop's today, or -1: only there the current
    // time is marked.
    Q_INVOKABLE int todayColumnOf(int page) const;

    int position() const { return m_position; }
    double columnWidth() const { return (m_windowWidth - kHourColumn) / 3; }
    double pageWidth() const { return m_windowWidth - kHourColumn; }
    int columnItems() const;
    const QList<TripleDateModel>& pages() const { return m_pages; }
    AppointmentListCubit& list() const { return m_list; }
    TimeslotsCubit& slots() const { return m_slots; }
    StaffDragModel* drag() const { return m_drag.get(); }
    // The signed-in member whose days the pages show.
    std::optional<StaffModel> member() const;
    // Page i's cards, column by column, each overlap group side by side.
    QList<StaffPageCard> cardsOf(int page) const;

    Q_INVOKABLE void setWindowWidth(double width);
    // The slots' availability of the shown page's three days, read again.
    void syncSlots();
    // The pager stopped at this offset from its first page.
    Q_INVOKABLE void settle(double offsetX);
    // A drag of the day view ended pulled down this far beyond the top.
    Q_INVOKABLE bool pullEnded(double overshoot);

Q_SIGNALS:
    void positionChanged();
    void geometryChanged();
    void columnsChanged();
    // The view should show this page now (no page change of its own).
    void showPage(int index);

private:
    void onListState();
    void onSlotsState();
    void landOn(int index);

    AppointmentListCubit& m_list;
    TimeslotsCubit& m_slots;
    QList<TripleDateModel> m_pages;
    // What the pages are drawn from in the slot holder's state (not the card being moved).
    QList<StaffItem> m_slotColumns;
    QList<StaffItem> m_slotApts;
    // Counts columnsChanged, so one change of the calendar draws the pages once.
    quint64 m_columnsSent = 0;
    std::unique_ptr<StaffDragModel> m_drag;
    int m_position = 1;
    double m_windowWidth = 390;
};

// One pager page's cards (the member's appointments of its three days) and slot looks.
// Roles: cardX, cardY, cardWidth, cardHeight, aptId, key ("columnId|aptId") and the card's
// looks.
class StaffPageModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StaffPagerModel* pager READ pager WRITE setPager NOTIFY changed)
    Q_PROPERTY(int pageIndex READ pageIndex WRITE setPageIndex NOTIFY changed)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
public:
    enum Role {
        CardX = Qt::UserRole + 1,
        CardY,
        CardWidth,
        CardHeight,
        AptId,
        Key,
        // The card's look (AppointmentCard::LookRole) from here on.
        LookFirst
    };

    explicit StaffPageModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    StaffPagerModel* pager() const { return m_pager; }
    void setPager(StaffPagerModel* pager);
    int pageIndex() const { return m_pageIndex; }
    void setPageIndex(int index);
    // Three column items and a page to show.
    bool ready() const { return m_ready; }
    // Column c's slot n is inside the member's working hours.
    bool available(int column, int slot) const;

Q_SIGNALS:
    void changed();

private:
    void rebuild();

    QPointer<StaffPagerModel> m_pager;
    int m_pageIndex = -1;
    bool m_ready = false;
    QList<StaffPageCard> m_cards;
    QList<QList<bool>> m_available;
};

// Paints a page's three columns of slot looks in one item.
class StaffPageSlotPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StaffPageModel* page READ page WRITE setPage NOTIFY pageChanged)
public:
    explicit StaffPageSlotPainter(QQuickItem* parent = nullptr);
    StaffPageModel* page() const { return m_page; }
    void setPage(StaffPageModel* page);
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void pageChanged();

private:
    QPointer<StaffPageModel> m_page;
};
