#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QList>
#include <functional>
#include <optional>
#include <vector>

#include "core/base/cubit_mixin.h"
#include "core/events/event_bus.h"
#include "models/appointment/appointment_model.h"
#include "models/staff/staff_model.h"

enum class ViewType { day, agenda };

// What the desk works on in the calendar. Every emission is new (no value equality), so
// an equal state is seen again.
struct ModifyAptState {
    enum class Kind {
        ModifyAptInitial,
        SelectedAptState,
        SelectedStaffState,
        EditAptState,
        CheckoutAptState,
        AppointmentViewState,
    };
    Kind kind = Kind::ModifyAptInitial;
    // SelectedAptState, EditAptState, CheckoutAptState.
    std::optional<AppointmentModel> appointment;
    // SelectedStaffState.
    std::optional<StaffModel> staff;
    std::optional<QDateTime> start;
    std::optional<int> totalTime;
    // AppointmentViewState.
    ViewType viewType = ViewType::day;
};

// The calendar's selection: on a tablet it decides the side panel; on a phone the same
// choices open sheets. A new booking passes the permission gate first.
class ModifyAptCubit : public CubitMixin<ModifyAptState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the calendar tab")
    Q_PROPERTY(int kind READ kindValue NOTIFY stateChanged)
public:
    static inline const QString kUnsavedQuestion =
        QStringLiteral("There are unsaved changes, are you sure that you want to discard them?");

    explicit ModifyAptCubit(QObject* parent = nullptr);

    int kindValue() const { return static_cast<int>(state().kind); }
    ViewType viewType() const { return m_viewType; }

    void selectAppointment(const AppointmentModel& apt,
                           const QList<AppointmentModel>& sameCustomer);
    // Returns at once; the booking starts when the gate lets it through.
    void selectStaff(const StaffModel& staff, const std::optional<QDateTime>& start,
                     std::optional<int> totalTime = std::nullopt, std::function<void()> clear = {});
    // Closes the side panel; asks first while a booking is composed or edited.
    QCoro::Task<> dismissModify(std::function<void()> callback = {});
    Q_INVOKABLE void dismiss();
    void onEditAppointment(const AppointmentModel& apt);
    void onCheckout(const AppointmentModel& apt);
    void onChangeAptView(ViewType viewType);

    // The staff record the forms take for an appointment: its provider id and name.
    static StaffModel staffOf(const AppointmentModel& apt);

private:
    void emitKind(ModifyAptState::Kind kind, std::optional<AppointmentModel> apt = std::nullopt);
    // Whether a deleted record is the one shown or edited.
    bool isShown(const AppointmentModel& deleted) const;

    ViewType m_viewType = ViewType::day;
    std::vector<EventBus::Subscription> m_subscriptions;
};
