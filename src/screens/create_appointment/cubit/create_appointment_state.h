#pragma once

#include <QDateTime>
#include <QList>
#include <optional>

#include "models/customer/customer_model.h"
#include "models/service/service_model.h"

// What the booking form shows: the customer, the service lines, the start and its flags.
struct CreateAppointmentState {
    std::optional<CustomerModel> customer;
    // The lines in order; a line without `id` has no service yet.
    QList<ServiceModel> groupServices;
    // The start as a wall-clock time; hour 0 counts as no time chosen.
    std::optional<QDateTime> date;
    bool isLoading = false;
    bool showBlockTime = false;
    bool isAddCustomer = false;
    bool isLoadingService = false;
    bool isPop = false;

    // The lines that carry a service: the only ones validated and sent.
    QList<ServiceModel> serviceDataList() const;

    friend bool operator==(const CreateAppointmentState&, const CreateAppointmentState&) = default;
};
