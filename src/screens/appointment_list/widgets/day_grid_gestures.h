#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointF>
#include <QTimer>
#include <memory>
#include <optional>

#include "screens/appointment/cubit/drag_item.h"
#include "screens/appointment_list/widgets/confirm_appointment_dialog.h"
#include "screens/appointment_list/widgets/gesture_columns.h"

class AppointmentListCubit;
class DayGridModel;
class PickTimeToCreatingAptCubit;
class TimeslotsCubit;

// Every decision of the day grid's pointer: the view only reports where the pointer is
// (grid pixels) and this maps it to a column and a slot. The staff side's three-day pages
// use the same gestures over their day columns (see GestureColumns).
//  - A tap on a card selects it and clears the pick.
//  - A press on a free slot of a member's column picks that quarter at once; each slot
//    entered then grows or shrinks the pick; the release hands it over.
//  - A press held on a card (500 ms) lifts it; each free slot entered moves it there;
//    the release asks to confirm the move.
//  - Any other tap closes the selection.
// The first slot entered after each hand-over or card drag (the one under the pointer
// when the gesture begins) is not counted as a move.
class DayGridGestures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the day grid")
    // The pointer is held by a pick or a lifted card: the grid must not scroll.
    Q_PROPERTY(bool holding READ holding NOTIFY holdingChanged)
public:
    static constexpr int kLiftDelayMs = 500;

    // Over the day grid's member columns.
    DayGridGestures(DayGridModel& grid, AppointmentListCubit& list, TimeslotsCubit& slots,
                    PickTimeToCreatingAptCubit& pick, QObject* parent = nullptr);
    // Over other columns (not owned; they outlive the gestures).
    DayGridGestures(GestureColumns& columns, AppointmentListCubit& list, TimeslotsCubit& slots,
                    PickTimeToCreatingAptCubit& pick, QObject* parent = nullptr);
    ~DayGridGestures() override;

    // The press time that lifts a card (tests shorten it).
    void setLiftDelay(int ms) { m_liftTimer.setInterval(ms); }

    // Pointer reports. press returns whether it holds the pointer from the start.
    Q_INVOKABLE bool press(double x, double y);
    Q_INVOKABLE void move(double x, double y);
    Q_INVOKABLE void release(double x, double y);
    // The pointer was taken away (the grid began to scroll).
    Q_INVOKABLE void cancel();

    bool holding() const { return m_mode == Mode::Picking || m_mode == Mode::Lifted; }
    bool lifted() const { return m_mode == Mode::Lifted; }
    int hoverCount() const { return m_hoverCount; }
    // "staffId|aptId" of the card lifted.
    QString liftedKey() const { return m_liftedKey; }

    // The steps of a gesture, as the pointer reports call them.
    // A slot entered during a pick or a card drag.
    void hover(int column, int slot);
    // Lifts the card pressed (the long press has lasted).
    void lift();
    // Hands the pick over to the booking form (at most one at a time).
    void handOver();
    // The end of a card drag: proposes the move and, once confirmed, sends it. A second
    // end report while the first is asking does nothing.
    QCoro::Task<> endCardDrag();

Q_SIGNALS:
    void holdingChanged();
    // A pick was handed over: the member, its start (plain date-time) and its length.
    void pickHandedOver(const QString& staffId, const QDateTime& start, int totalMinutes);
    void cardTapped(const QString& aptId);
    // The confirmation is about to be asked with these "From:" and "To:" texts.
    void rescheduleProposed(const QString& fromText, const QString& toText);

private:
    // SlotPressed: free time pressed where only a tap picks.
    enum class Mode { Idle, CardPressed, SlotPressed, Picking, Lifted, Background };

    // Over `columns`, or over the owned ones when none are given.
    DayGridGestures(std::unique_ptr<GestureColumns> owned, GestureColumns* columns,
                    AppointmentListCubit& list, TimeslotsCubit& slots,
                    PickTimeToCreatingAptCubit& pick, QObject* parent);

    void setMode(Mode mode);
    void tapCard();
    void tapBackground();
    // A tap on free time where a drag does not pick: the quarter tapped is handed over.
    void tapSlot();
    bool movedFar(QPointF at) const;
    // The shop-zone time of a grid slot on the day of a drop in a column.
    QDateTime slotStart(int slot, int column) const;

    std::unique_ptr<GestureColumns> m_ownColumns;
    GestureColumns& m_grid;
    AppointmentListCubit& m_list;
    TimeslotsCubit& m_slots;
    PickTimeToCreatingAptCubit& m_pick;
    QTimer m_liftTimer;
    Mode m_mode = Mode::Idle;
    QPointF m_pressAt;
    QPointF m_pointer;
    bool m_moved = false;
    QString m_pressedAptId;
    QString m_pressedStaffId;
    // The free slot pressed in SlotPressed mode (column, slot).
    std::pair<int, int> m_pressedSlot{-1, -1};
    std::optional<std::pair<int, int>> m_lastHover;
    int m_hoverCount = 0;
    bool m_handOverBusy = false;
    bool m_rescheduleBusy = false;
    // The entry given to onStartDrag: its column and the item's id.
    std::optional<StaffItem> m_dragSource;
    QString m_liftedKey;
};
