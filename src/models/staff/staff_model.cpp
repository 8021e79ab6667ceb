/*
 * Implements the staff record: its generated JSON and value operations, a fuller form for local
 * storage, and lookups that settle which of several overlapping fields to use. It also builds the
 * placeholder members for "Anyone" lanes, which pass through the same lookups as real staff.
 */
#include "models/staff/staff_model.h"

#include "constants/data_constants.h"
#include "core/logging/app_logger.h"
#include "models/appointment/appointment_model.h"
#include "models/base/record_shop_time.h"
#include "models/service/service_model.h"

// Placed after the includes that complete AppointmentModel and ServiceModel, which the header only
// forward-declares.
PLUMEO_DEFINE_OUT_OF_LINE_VALUE(StaffModel)
PLUMEO_DEFINE_RECORD(StaffModel, STAFF_MODEL_FIELDS)

QJsonObject StaffModel::toLocalJson() const {
    QJsonObject out = toJson();
    // Unset services keep the null that toJson wrote; a set list, even an empty one, replaces that
    // key's value.
    if (products) {
        QJsonArray items;
        for (const ServiceModel& s : *products) {
            items.append(s.toLocalJson());
        }
        out.insert(QStringLiteral("products"), items);
    }
    return out;
}

bool operator==(const StaffModel& a, const StaffModel& b) {
    // The leading `true` gives the comparisons expanded from the field list a first operand to
    // chain onto.
    return true STAFF_MODEL_FIELDS(PLUMEO_FIELD_EQUAL);
}

std::optional<QString> StaffModel::staffId() const {
    const bool hasUser = userId && !userId->isEmpty();
    const bool hasId = id && !id->isEmpty();
    // With `userId` "u1" and an empty `id`, a "Staff" session gets "u1", while another role gets
    // the empty `id`.
    if (hasUser && (hasId || DataConstants::role == QLatin1String("Staff"))) {
        return userId;
    }
    return id;
}

QString StaffModel::getFullName() const {
    if (fullName && !fullName->isEmpty()) {
        return *fullName;
    }
    QStringList parts;
    if (firstName) {
        parts.append(*firstName);
    }
    if (lastName) {
        parts.append(*lastName);
    }
    // An unset name was never appended, so "Ann" alone gives "Ann" with no trailing blank, and
    // neither name gives an empty string.
    return parts.join(QLatin1Char(' '));
}

std::optional<QString> StaffModel::getEmail() const {
    if (email && !email->isEmpty()) {
        return email;
    }
    return metadata ? metadata->email : std::nullopt;
}

QList<AppointmentModel> StaffModel::getAptListOnDate(const QDateTime& date) const {
    QList<AppointmentModel> out;
    if (!appointments) {
        return out;
    }
    const QDate day = date.date();
    for (const AppointmentModel& apt : *appointments) {
        if (!apt.fromDate) {
            // Not on any day: skipped instead of failing the whole list.
            logWarn(QStringLiteral("appointment without start skipped"),
                    {{QStringLiteral("appointment.id"), apt.id.value_or(QString())}});
            continue;
        }
        // The start is moved to the shop's zone before its date is taken: 23:00 UTC on 1 May
        // counts as 2 May for a shop at UTC+10. The requested date is used as passed, without
        // conversion.
        if (record_time::strToShopZone(*apt.fromDate).date() == day) {
            out.append(apt);
        }
    }
    return out;
}

QString StaffModel::genAnyoneId(int n) {
    // Zero and negative numbers share the bare "anyone"; 2 gives "anyone2".
    return n < 1 ? QStringLiteral("anyone") : QStringLiteral("anyone%1").arg(n);
}

StaffModel StaffModel::genAnyone(int n) {
    const QString label = n < 1 ? QStringLiteral("Anyone") : QStringLiteral("Anyone %1").arg(n);
    StaffModel anyone;
    anyone.firstName = label;
    anyone.lastName = label;
    anyone.fullName = label;
    anyone.id = genAnyoneId(n);
    // Both ids are equal, so staffId returns the same value whatever the session's role.
    anyone.userId = genAnyoneId(n);
    return anyone;
}
