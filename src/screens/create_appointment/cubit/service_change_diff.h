#pragma once

#include <QList>
#include <QString>

#include "models/service/service_model.h"

// One row of the confirmation shown before an update changes the services.
struct ServiceChangeRow {
    enum class Kind { Changed, Added, Deleted };
    Kind kind = Kind::Changed;
    QString serviceName;
    // Changed: the old line; Added and Deleted: the line itself.
    QString staffName;
    int minutes = 0;
    // Changed only: the new line.
    QString toStaffName;
    int toMinutes = 0;

    friend bool operator==(const ServiceChangeRow&, const ServiceChangeRow&) = default;
};

// The changed, then the added, then the deleted services between the old and new lines,
// matched by service id (the first match).
QList<ServiceChangeRow> serviceChanges(const QList<ServiceModel>& oldLines,
                                       const QList<ServiceModel>& newLines);
