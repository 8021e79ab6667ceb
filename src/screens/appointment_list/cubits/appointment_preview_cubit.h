#pragma once

#include <QDateTime>
#include <QList>
#include <optional>

#include "core/base/cubit_mixin.h"
#include "models/appointment/appointment_model.h"
#include "models/customer/customer_model.h"
#include "models/service/service_model.h"

// The provisional appointments the day grid draws while a new booking is composed.
struct AppointmentPreviewState {
    QList<AppointmentModel> appointments;

    // The preview appointments of one provider, in order.
    QList<AppointmentModel> getAptOfStaffId(const QString& staffId) const;

    friend bool operator==(const AppointmentPreviewState&,
                           const AppointmentPreviewState&) = default;
};

class AppointmentPreviewCubit : public CubitMixin<AppointmentPreviewState> {
    Q_OBJECT
public:
    explicit AppointmentPreviewCubit(QObject* parent = nullptr);

    // One preview per service with a provider, back to back from the start (a start
    // taken as wall-clock time in the shop's zone); services of another provider than
    // the first run side by side from the start. Without a start nothing changes.
    void onAddAptByService(const std::optional<CustomerModel>& customer,
                           const std::optional<QDateTime>& start,
                           const QList<ServiceModel>& services);
    void onClear();

    // The composition itself, for the grid's tests and the holder.
    static QList<AppointmentModel> compose(const std::optional<CustomerModel>& customer,
                                           const QDateTime& start,
                                           const QList<ServiceModel>& services);
};
