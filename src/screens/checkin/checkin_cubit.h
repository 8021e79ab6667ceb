#pragma once

#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>
#include <QList>

#include "base/cubit_mixin.h"
#include "models/appointment/appointment_model.h"
#include "models/service/service_model.h"

struct CheckinState {
    Q_GADGET
    Q_PROPERTY(int serviceGroupCount READ serviceGroupCount)
public:
    int serviceGroups = 0;
    int serviceGroupCount() const { return serviceGroups; }

    friend bool operator==(const CheckinState&, const CheckinState&) = default;
};

// The check-in kiosk's application-wide holder, created at once at start-up.
class CheckinCubit : public CubitMixin<CheckinState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application")
    Q_PROPERTY(CheckinState state READ state NOTIFY stateChanged)
public:
    explicit CheckinCubit(QObject* parent = nullptr);

    // Empties the list of service groups (sign-out, shop switch).
    Q_INVOKABLE void clearServiceOfOldSession();

    // The shop's services as last loaded (the flat list that checkout offers).
    const QList<ServiceModel>& services() const { return m_services; }
    // Loads the shop's services; a failure is logged and leaves the list as it was.
    QCoro::Task<> getServices();

    // Asks whether the shop has a point-of-sale link (only with a stored session); a
    // failure is logged and leaves both flags as they were.
    QCoro::Task<> getVerifyPostSync();
    bool hasPosConfig() const { return m_hasPosConfig; }
    bool posConfigChecked() const { return m_posConfigChecked; }

    // Pushes the appointment and its customer to the point of sale; failures are logged,
    // never shown. Callers start it without waiting.
    QCoro::Task<> syncAptToPos(AppointmentModel apt,
                               std::optional<QString> status = std::nullopt);

private:
    QList<ServiceModel> m_services;
    bool m_hasPosConfig = false;
    bool m_posConfigChecked = false;
};
