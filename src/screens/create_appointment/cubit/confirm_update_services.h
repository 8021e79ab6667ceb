#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QVariantList>

#include "models/service/service_model.h"
#include "screens/create_appointment/cubit/service_change_diff.h"

// The confirmation before an update changes the booked services.
class ConfirmUpdateServicesOfApt {
public:
    ConfirmUpdateServicesOfApt() = delete;

    // The rows as the dialog shows them: maps with "title", and "staff"/"time" texts, or
    // for a changed service "fromStaff", "fromTime", "toStaff", "toTime".
    static QVariantList rowsFor(const QList<ServiceChangeRow>& rows);

    // Shows the dialog; true only when "Confirm" closed it.
    static QCoro::Task<bool> show(QList<ServiceModel> oldLines, QList<ServiceModel> newLines);
};
