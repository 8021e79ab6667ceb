#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointF>
#include <QTimer>
#include <optional>

#include "screens/appointment/cubit/drag_item.h"
#include "screens/appointment_list/widgets/confirm_appointment_dialog.h"

class AppointmentListCubit;
class DayGridModel;
class PickTimeToCreatingAptCubit;
class TimeslotsCubit;

// Every decision of the day grid's pointer: the view only reports where the pointer is
// (grid pixels) and this maps it to a column and a slot.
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

    DayGridGestures(DayGridModel& grid, AppointmentListCubit& list, TimeslotsCubit& slots,
                    PickTimeToCreatingAptCubit& pick, QObject* parent = nullptr);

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
    enum class Mode { Idle, CardPressed, Picking, Lifted, Background };

    void setMode(Mode mode);
    void tapCard();
    void tapBackground();
    bool movedFar(QPointF at) const;
    // The shop-zone time of a grid slot on the selected day.
    QDateTime slotStart(int slot) const;

    DayGridModel& m_grid;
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
    std::optional<std::pair<int, int>> m_lastHover;
    int m_hoverCount = 0;
    bool m_handOverBusy = false;
    bool m_rescheduleBusy = false;
    // The entry given to onStartDrag: its column and the item's id.
    std::optional<StaffItem> m_dragSource;
    QString m_liftedKey;
};
