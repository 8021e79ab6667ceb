#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <memory>

#include "screens/appointment_list/widgets/day_grid_gestures.h"
#include "screens/appointment_list/widgets/gesture_columns.h"

class AppointmentListCubit;
class ModifyAptCubit;
class PickTimeToCreatingAptCubit;
class StaffPagerModel;
class TimeslotsCubit;

// The day grid's gestures on the staff side's pages: a tap on a card selects it, a tap on
// free time starts a booking on that column's day, a card held 500 ms is lifted and carried
// to a free quarter of any of the page's three days, then the move is confirmed. A drag
// from free time swipes or scrolls the pages instead of picking a range.
// The view reports the pointer in page pixels, naming the page on the press.
class StaffDragModel : public QObject, private GestureColumns {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the staff pager")
    Q_PROPERTY(DayGridGestures* gestures READ gestures CONSTANT)
    // The page the last press went down on.
    Q_PROPERTY(int page READ page NOTIFY pageChanged)
    // "columnId|aptId" of the card whose place is empty while it is lifted.
    Q_PROPERTY(QString liftedKey READ liftedKey NOTIFY liftedChanged)
    // The lifted card where it would land (the page cards' role names), empty while none.
    Q_PROPERTY(QVariantMap liftedCard READ liftedCard NOTIFY liftedChanged)
    // The hour column's badge of the lifted card's start: {y, text, kind: "drag"}.
    Q_PROPERTY(QVariantList badges READ badges NOTIFY liftedChanged)
public:
    StaffDragModel(StaffPagerModel& pager, AppointmentListCubit& list, TimeslotsCubit& slots,
                   PickTimeToCreatingAptCubit& pick, ModifyAptCubit& modify,
                   QObject* parent = nullptr);
    ~StaffDragModel() override;

    DayGridGestures* gestures() const { return m_gestures.get(); }
    int page() const { return m_page; }
    QString liftedKey() const;
    QVariantMap liftedCard() const;
    QVariantList badges() const;

    // A press in page `page` at page pixels; true when it holds the pointer from the start.
    Q_INVOKABLE bool press(int page, double x, double y);

Q_SIGNALS:
    void pageChanged();
    void liftedChanged();

private:
    // The columns of the page pressed.
    std::optional<Card> cardAt(double x, double y) const override;
    int columnAt(double x) const override;
    QString columnId(int column) const override;
    bool available(int column, int slot) const override;
    std::optional<AppointmentModel> appointment(const QString& columnId,
                                                const QString& aptId) const override;
    QList<AppointmentModel> customerAppointments(const AppointmentModel& apt) const override;
    ModifyAptCubit* modify() const override { return &m_modify; }
    QList<StaffModel> staffs() const override;
    QString memberId(const QString& columnId) const override;
    QDateTime pickDay(const QString& columnId) const override;
    QDateTime dropDay(int column) const override;
    bool dragPicks() const override { return false; }

    // The day of column 0..2 of the page pressed (the selected day without one).
    QDateTime dayOfColumn(int column) const;
    static int columnOfId(const QString& columnId);

    StaffPagerModel& m_pager;
    AppointmentListCubit& m_list;
    TimeslotsCubit& m_slots;
    ModifyAptCubit& m_modify;
    int m_page = -1;
    std::unique_ptr<DayGridGestures> m_gestures;
};
