/*
 * Turns booking items, grouped before or not, into one record per booking and staff member. Extras
 * carried by an item are first laid out as items of their own, then the items are bucketed by
 * booking id, and each bucket is sorted by start and split by staff member. The split takes the
 * first item it meets as the record, so the sort has to come before it. The hashes serve for
 * lookup only; separate key lists drive the output, which therefore follows first appearance and
 * not hash order.
 */
#include "screens/appointment_list/appointment_utils.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "utils/app_clock.h"

namespace {

bool hasText(const std::optional<QString>& v) {
    return v && !v->isEmpty();
}

QDateTime startOrNow(const AppointmentModel& a, const QDateTime& now) {
    return a.fDate().value_or(now);
}

// The clock is read once for the whole sort, so undated items compare as equal and the order stays
// consistent. Items with the same start keep their input order.
void sortByStart(QList<AppointmentModel>& list) {
    const QDateTime now = AppClock::now();
    std::stable_sort(list.begin(), list.end(),
                     [&now](const AppointmentModel& a, const AppointmentModel& b) {
                         return startOrNow(a, now) < startOrNow(b, now);
                     });
}

// The items with their carried extras laid out beside them.
QList<AppointmentModel> unfold(const QList<AppointmentModel>& items) {
    // All listed ids are gathered before anything is unfolded, so an extra is skipped even when
    // its own item stands later in the list.
    QSet<QString> ids;
    bool anyCarried = false;
    for (const AppointmentModel& a : items) {
        if (a.id) {
            ids.insert(*a.id);
        }
        anyCarried = anyCarried || (a.metadata && a.metadata->includedItems &&
                                    !a.metadata->includedItems->isEmpty());
    }
    if (!anyCarried) {
        return items;
    }
    QList<AppointmentModel> out;
    out.reserve(items.size());
    for (const AppointmentModel& a : items) {
        if (!a.metadata || !a.metadata->includedItems || a.metadata->includedItems->isEmpty()) {
            out.append(a);
            continue;
        }
        // Without the reset, an item that ends up as an extra itself would still carry its old
        // extras nested inside.
        out.append(a.copyWith([](AppointmentModel& m) { m.metadata->includedItems.reset(); }));
        for (const AppointmentModel& extra : *a.metadata->includedItems) {
            if (extra.id && ids.contains(*extra.id)) {
                continue;
            }
            AppointmentModel item = extra;
            // Gaps are filled from the carrying item: without a booking id the extra would come
            // out ungrouped, and without a staff member groupProvider would drop it.
            if (!hasText(item.appointmentId)) {
                item.appointmentId = a.appointmentId;
            }
            if (!hasText(item.providerId)) {
                item.providerId = a.providerId;
            }
            if (!item.customerId) {
                item.customerId = a.customerId;
            }
            if (!item.status) {
                item.status = a.status;
            }
            // An extra carried by two items is laid out once. Extras without an id can't be
            // matched and are laid out each time.
            if (extra.id) {
                ids.insert(*extra.id);
            }
            out.append(item);
        }
    }
    return out;
}

}  // namespace

QList<AppointmentModel> AppointmentUtils::groupAptList(const QList<AppointmentModel>& input) {
    const QList<AppointmentModel> items = unfold(input);
    // At most one record per item: the day's list keeps no room it does not fill.
    QList<AppointmentModel> out;
    out.reserve(items.size());
    QList<QString> order;
    QHash<QString, QList<AppointmentModel>> groups;
    for (const AppointmentModel& a : items) {
        if (!hasText(a.appointmentId)) {
            out.append(a);
            continue;
        }
        auto it = groups.find(*a.appointmentId);
        if (it == groups.end()) {
            order.append(*a.appointmentId);
            it = groups.insert(*a.appointmentId, {});
        }
        it->append(a);
    }
    for (const QString& id : order) {
        QList<AppointmentModel> group = groups.take(id);
        sortByStart(group);
        out.append(groupProvider(std::move(group)));
    }
    // Room beyond an eighth of the size is given back: 16 items folded into 10 records leave 6
    // spare, more than 1, so the list is squeezed.
    if (out.capacity() - out.size() > out.size() / 8) {
        out.squeeze();
    }
    return out;
}

QList<AppointmentModel> AppointmentUtils::groupProvider(QList<AppointmentModel> group) {
    QList<QString> order;
    QHash<QString, QList<AppointmentModel>> byProvider;
    for (AppointmentModel& a : group) {
        if (!hasText(a.providerId)) {
            continue;
        }
        auto it = byProvider.find(*a.providerId);
        if (it == byProvider.end()) {
            order.append(*a.providerId);
            it = byProvider.insert(*a.providerId, {});
        }
        it->append(std::move(a));
    }
    QList<AppointmentModel> out;
    for (const QString& provider : order) {
        const QList<AppointmentModel>& mine = byProvider[provider];
        const AppointmentModel& first = mine.first();
        if (!first.metadata) {
            out.append(first.copyWith([](AppointmentModel&) {}));
            continue;
        }
        QList<AppointmentModel> extras;
        for (qsizetype i = 1; i < mine.size(); ++i) {
            // Extras are marked as not main, with metadata made for those that have none; the
            // record's own flag stays as it came.
            extras.append(mine[i].copyWith([](AppointmentModel& m) {
                if (m.metadata) {
                    m.metadata->isMain = false;
                } else {
                    m.metadata = MetadataModel{};
                    m.metadata->isMain = false;
                }
            }));
        }
        out.append(
            first.copyWith([&extras](AppointmentModel& m) { m.metadata->includedItems = extras; }));
    }
    return out;
}
