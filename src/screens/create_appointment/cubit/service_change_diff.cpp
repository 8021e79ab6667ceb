/*
 * Compares two service lists by id and builds display rows for the differences. The first pass
 * walks the old lines and yields deleted or changed rows, the second walks the new lines for ids
 * that the old list lacks. Equal pairs yield no row.
 */
#include "screens/create_appointment/cubit/service_change_diff.h"

namespace {

// Returns a pointer into the given list, so it is valid only while that list lives unchanged. Two
// absent ids compare equal.
const ServiceModel* firstWithId(const QList<ServiceModel>& lines,
                                const std::optional<QString>& id) {
    for (const ServiceModel& line : lines) {
        if (line.id == id) {
            return &line;
        }
    }
    return nullptr;
}

QString staffNameOf(const ServiceModel& line) {
    return line.provider ? line.provider->getFullName() : QString();
}

ServiceChangeRow rowOf(ServiceChangeRow::Kind kind, const ServiceModel& line) {
    ServiceChangeRow row;
    row.kind = kind;
    row.serviceName = line.name.value_or(QString());
    row.staffName = staffNameOf(line);
    row.minutes = line.time.value_or(0);
    return row;
}

}  // namespace

QList<ServiceChangeRow> serviceChanges(const QList<ServiceModel>& oldLines,
                                       const QList<ServiceModel>& newLines) {
    QList<ServiceChangeRow> changed;
    QList<ServiceChangeRow> added;
    QList<ServiceChangeRow> deleted;
    for (const ServiceModel& old : oldLines) {
        const ServiceModel* match = firstWithId(newLines, old.id);
        if (!match) {
            deleted.append(rowOf(ServiceChangeRow::Kind::Deleted, old));
        } else if (!(*match == old)) {
            // The old line fills the service name, so a renamed service is shown under its old
            // name; only staff and minutes get a new side.
            ServiceChangeRow row = rowOf(ServiceChangeRow::Kind::Changed, old);
            row.toStaffName = staffNameOf(*match);
            row.toMinutes = match->time.value_or(0);
            changed.append(row);
        }
    }
    for (const ServiceModel& line : newLines) {
        if (!firstWithId(oldLines, line.id)) {
            added.append(rowOf(ServiceChangeRow::Kind::Added, line));
        }
    }
    return changed + added + deleted;
}
