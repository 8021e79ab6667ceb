/*
 * Groups marked services by category, turns a service's time and cost into text, and collects ids.
 * The functions work on copies and leave their input unchanged.
 */
#include "screens/settings/staff_member/cubits/staff_service/staff_service_models.h"

#include <cmath>

#include "utils/date_texts.h"

StaffServiceGroupModel StaffServiceGroupModel::updateAllServiceState(bool mark) const {
    StaffServiceGroupModel out = *this;
    for (StaffServiceModel& s : out.services) {
        s.isActive = mark;
    }
    return out;
}

QList<StaffServiceGroupModel> groupStaffServices(const QList<StaffServiceModel>& services) {
    QList<StaffServiceGroupModel> groups;
    // An absent catalogId is a key of its own, apart from any text.
    const auto keyOf = [](const StaffServiceModel& s) {
        // The prefix keeps the keys apart: a catalogId of "absent" becomes "id:absent" and can't
        // fall into the group of services without one.
        return s.service.catalogId ? QStringLiteral("id:") + *s.service.catalogId
                                   : QStringLiteral("absent");
    };
    QStringList keys;
    for (const StaffServiceModel& s : services) {
        const QString key = keyOf(s);
        qsizetype at = keys.indexOf(key);
        // keys and groups grow together, so an index found in one is valid in the other.
        if (at < 0) {
            keys.append(key);
            groups.append({s.service.catalogId.value_or(QStringLiteral("default")), {}, {}});
            at = groups.size() - 1;
        }
        groups[at].catalogName = s.service.catalogName;
        groups[at].services.append(s);
    }
    return groups;
}

QString staffServiceDetailText(const ServiceModel& service) {
    if (!service.metadata) {
        return {};
    }
    QStringList parts;
    // Time and cost are optional on their own. A time of 90.7 is cut to 90 minutes, and a cost of
    // 25 becomes "$25.00".
    if (service.metadata->time) {
        parts.append(
            DateTexts::parseMinutesToString(static_cast<int>(std::floor(*service.metadata->time)))
                .trimmed());
    }
    if (service.metadata->cost) {
        parts.append(QStringLiteral("$") + QString::number(*service.metadata->cost, 'f', 2));
    }
    return parts.join(QLatin1Char(' '));
}

QStringList memberServiceIds(const std::optional<QList<ServiceModel>>& products) {
    QStringList ids;
    for (const ServiceModel& p : products.value_or(QList<ServiceModel>())) {
        // Absent ids are skipped but empty ones are kept, so callers that need real ids must test
        // for that.
        if (p.id) {
            ids.append(*p.id);
        }
    }
    return ids;
}
