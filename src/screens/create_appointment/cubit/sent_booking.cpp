/*
 * Keeps a summary of a booking as it was sent and later looks for that booking among a day's
 * appointments. SentBooking::of reduces the service lines to product and staff ids; findIn groups
 * the day's items by appointment id and returns the first group that agrees on customer, lines,
 * creation time and start, or nullopt.
 */
#include "screens/create_appointment/cubit/sent_booking.h"

#include <QHash>

#include "models/base/record_shop_time.h"

namespace {

// The server's clock and ours may differ a little.
constexpr qint64 kClockSkewSecs = 120;

std::optional<QDateTime> instantOf(const std::optional<QString>& text) {
    return text ? record_time::parseIso(*text) : std::nullopt;
}

}  // namespace

SentBooking SentBooking::of(const std::optional<QString>& customerId, const QDateTime& start,
                            const QList<ServiceModel>& services, const QDateTime& firstTry) {
    SentBooking sent;
    sent.customerId = customerId.value_or(QString());
    sent.start = start;
    sent.firstTry = firstTry;
    for (const ServiceModel& service : services) {
        // Lines left out here also don't count towards the size that findIn compares.
        if (!service.id) {
            continue;
        }
        Line line{*service.id, {}};
        if (service.provider) {
            // Every distinct id of the provider is kept, because findIn accepts an item whose
            // providerId equals any one of them.
            for (const std::optional<QString>& id :
                 {service.provider->staffId(), service.provider->id, service.provider->userId}) {
                if (id && !id->isEmpty() && !line.staffIds.contains(*id)) {
                    line.staffIds.append(*id);
                }
            }
        }
        sent.lines.append(std::move(line));
    }
    return sent;
}

std::optional<QList<AppointmentModel>> SentBooking::findIn(
    const QList<AppointmentModel>& day) const {
    QHash<QString, QList<AppointmentModel>> groups;
    QStringList order;
    for (const AppointmentModel& item : day) {
        const QString group = item.appointmentId.value_or(QString());
        // Items without an appointment id can't be grouped, so they never match.
        if (group.isEmpty()) {
            continue;
        }
        if (!groups.contains(group)) {
            order.append(group);
        }
        groups[group].append(item);
    }
    for (const QString& group : order) {
        const QList<AppointmentModel>& items = groups.value(group);
        if (items.size() != lines.size()) {
            continue;
        }
        std::optional<QDateTime> earliest;
        bool matches = true;
        QList<bool> used(lines.size(), false);
        for (const AppointmentModel& item : items) {
            if (item.customerId.value_or(QString()) != customerId) {
                matches = false;
                break;
            }
            // With a first try at 10:00:00, a record created at 9:57:59 is rejected and one at
            // 9:58:00 passes. A record with no creation time isn't rejected here.
            if (const auto created = instantOf(item.appointmentAppCreatedAt);
                created && *created < firstTry.addSecs(-kClockSkewSecs)) {
                matches = false;  // an older booking of the same shape
                break;
            }
            const auto from = instantOf(item.fromDate);
            if (from && (!earliest || *from < *earliest)) {
                earliest = from;
            }
            const QString product =
                item.metadata ? item.metadata->productId.value_or(QString()) : QString();
            const QString staff = item.providerId.value_or(QString());
            bool placed = false;
            for (qsizetype i = 0; i < lines.size() && !placed; ++i) {
                const Line& line = lines[i];
                // A line sent without staff ids matches only an item that has no provider.
                const bool sameStaff =
                    line.staffIds.isEmpty() ? staff.isEmpty() : line.staffIds.contains(staff);
                // Each line is taken once, so two identical lines need two items. As the counts
                // are equal, placing every item also uses every line.
                if (!used[i] && line.productId == product && sameStaff) {
                    used[i] = true;
                    placed = true;
                }
            }
            if (!placed) {
                matches = false;
                break;
            }
        }
        // Only the group's earliest start is compared; a group with no start at all doesn't match.
        if (matches && earliest && *earliest == start) {
            return items;
        }
    }
    return std::nullopt;
}
