/*
 * Assembles JSON for the appointment calls and sends nothing itself. The builders write the start
 * as UTC text under "date" and carry the same source mark. The two reschedule builders make only
 * their item lines and leave the rest to rescheduleBody, while create, edit and block spell out
 * their own bodies. cloneForMoving stands apart: it returns a record, with shop-zone texts in
 * place of UTC, and calls itself for each extra.
 */
#include "core/logging/app_logger.h"
#include "models/appointment/appointment_model.h"
#include "models/base/record_shop_time.h"
#include "models/service/service_model.h"

// The request bodies that create, edit, move and block time, and the moved copy.

namespace {

const QString kSource = QStringLiteral("SHOP_APP");

QJsonValue textOrNull(const std::optional<QString>& v) {
    return json_write::value(v);
}

// For keys that must hold a text even when the value is unset.
QString textOrEmpty(const std::optional<QString>& v) {
    return v.value_or(QString());
}

// The label and product of one moved item.
QString metadataLabel(const AppointmentModel& a) {
    return a.metadata ? textOrEmpty(a.metadata->label) : QString();
}
QString metadataProduct(const AppointmentModel& a) {
    return a.metadata ? textOrEmpty(a.metadata->productId) : QString();
}

// The record's note, else its metadata's note, else empty.
QString noteOf(const AppointmentModel& a) {
    // A note that is set but empty still wins, so a cleared note does not bring back the one in
    // the metadata.
    if (a.note) {
        return *a.note;
    }
    if (a.metadata && a.metadata->note) {
        return *a.metadata->note;
    }
    return QString();
}

// Label and note come from the record, while the appointment id, customer and start come from the
// caller. The one notify flag sets both the SMS and the e-mail reminder.
QJsonObject rescheduleBody(const AppointmentModel& a, const std::optional<QString>& customerId,
                           bool notify, const QDateTime& newStart,
                           const std::optional<QString>& appointmentId, const QJsonArray& items) {
    return QJsonObject{
        {QStringLiteral("id"), textOrNull(appointmentId)},
        {QStringLiteral("label"), metadataLabel(a)},
        {QStringLiteral("note"), noteOf(a)},
        {QStringLiteral("isReminderSMS"), notify},
        {QStringLiteral("isReminderEmail"), notify},
        {QStringLiteral("customerId"), textOrNull(customerId)},
        {QStringLiteral("items"), items},
        {QStringLiteral("date"), record_time::utcText(newStart)},
        {QStringLiteral("source"), kSource},
    };
}

}  // namespace

QJsonObject AppointmentModel::toJsonCreate(const std::optional<QString>& customerId,
                                           const QDateTime& start,
                                           const std::optional<QString>& note,
                                           const QList<ServiceModel>& services) {
    QJsonArray products;
    for (const ServiceModel& s : services) {
        // A service without an id is passed over, so the products can be fewer than the services
        // given, or none at all.
        if (!s.id) {
            continue;
        }
        QJsonObject line{
            {QStringLiteral("id"), *s.id},
            {QStringLiteral("anyone"), false},
            {QStringLiteral("providerId"),
             s.provider ? textOrNull(s.provider->staffId()) : QJsonValue()},
            {QStringLiteral("label"), textOrEmpty(s.label)},
        };
        json_write::putIfSet(line, QStringLiteral("productTime"), s.time);
        products.append(line);
    }
    return QJsonObject{
        {QStringLiteral("label"), QString()},
        {QStringLiteral("note"), textOrNull(note)},
        {QStringLiteral("customerId"), textOrNull(customerId)},
        {QStringLiteral("products"), products},
        {QStringLiteral("date"), record_time::utcText(start)},
        {QStringLiteral("source"), kSource},
        {QStringLiteral("isReminderEmail"), true},
        {QStringLiteral("isReminderSMS"), true},
    };
}

// Unlike the reschedule builders, this one takes the appointment id from the record it is called
// on. The note and customer are those passed in, not the stored ones.
QJsonObject AppointmentModel::toJsonUpdateApt(const std::optional<QString>& customerId,
                                              const QDateTime& start,
                                              const QStringList& deletedItemIds,
                                              const std::optional<QString>& note,
                                              const QList<ServiceModel>& services) const {
    QJsonArray items;
    for (const ServiceModel& s : services) {
        if (!s.id) {
            continue;
        }
        QJsonObject line{{QStringLiteral("productId"), *s.id}};
        // This id names the appointment item, not the product. convertToListServices fills it from
        // the item's `id`; a service without one gets a line with no "id" key.
        if (s.appointmentId && !s.appointmentId->isEmpty()) {
            line.insert(QStringLiteral("id"), *s.appointmentId);
        }
        line.insert(QStringLiteral("anyone"), false);
        QJsonValue provider;
        if (s.provider) {
            // The account id when the member has one, else the record id: an edit never
            // detaches the staff member.
            const auto& userId = s.provider->userId;
            provider =
                (userId && !userId->isEmpty()) ? QJsonValue(*userId) : textOrNull(s.provider->id);
        }
        // Written even without a provider, in which case the value is null; the key itself is
        // never missing.
        line.insert(QStringLiteral("providerId"), provider);
        line.insert(QStringLiteral("label"), textOrEmpty(s.label));
        json_write::putIfSet(line, QStringLiteral("productTime"), s.time);
        items.append(line);
    }
    QJsonObject body{
        {QStringLiteral("id"), textOrNull(appointmentId)},
        {QStringLiteral("label"), QString()},
        {QStringLiteral("note"), textOrNull(note)},
        {QStringLiteral("customerId"), textOrNull(customerId)},
        {QStringLiteral("items"), items},
        {QStringLiteral("date"), record_time::utcText(start)},
        {QStringLiteral("source"), kSource},
        {QStringLiteral("isReminderEmail"), true},
        {QStringLiteral("isReminderSMS"), true},
    };
    // The key is present only when something was removed, so an ordinary edit does not carry an
    // empty list.
    if (!deletedItemIds.isEmpty()) {
        body.insert(QStringLiteral("deletedItemIds"), QJsonArray::fromStringList(deletedItemIds));
    }
    return body;
}

QJsonObject AppointmentModel::toJsonCreateBlockTime(const QDateTime& start,
                                                    const std::optional<QString>& note,
                                                    const std::optional<QString>& staffId,
                                                    int durationMinutes) {
    // A block has no items and no end: its length goes out as whole minutes next to the start, and
    // the staff member sits at the top level of the body.
    return QJsonObject{
        {QStringLiteral("providerId"), textOrNull(staffId)},
        {QStringLiteral("date"), record_time::utcText(start)},
        {QStringLiteral("duration"), durationMinutes},
        {QStringLiteral("title"), QStringLiteral("Blocked time")},
        {QStringLiteral("note"), textOrNull(note)},
        {QStringLiteral("anyone"), false},
        {QStringLiteral("label"), QString()},
        {QStringLiteral("source"), kSource},
    };
}

QJsonObject AppointmentModel::toJsonRescheduleSingleItem(
    const std::optional<QString>& customerId, bool notify, const QDateTime& newStart,
    const std::optional<QString>& staffId, const std::optional<QString>& appointmentId,
    const std::optional<QString>& itemId) const {
    // Product and label come from this record's own metadata, or are empty without any. An unset
    // itemId still leaves an "id" key in the line.
    const QJsonObject item{
        {QStringLiteral("id"), textOrNull(itemId)},
        {QStringLiteral("productId"), metadataProduct(*this)},
        {QStringLiteral("providerId"), textOrNull(staffId)},
        {QStringLiteral("anyone"), false},
        {QStringLiteral("label"), metadataLabel(*this)},
    };
    return rescheduleBody(*this, customerId, notify, newStart, appointmentId, QJsonArray{item});
}

// Moves several items in one request. All lines get the same staff member and no start of their
// own; the body has the single new start. Each line takes product and label from its own item, but
// the body's label and note come from the record this is called on.
QJsonObject AppointmentModel::toJsonRescheduleWrappedGroup(
    const std::optional<QString>& customerId, bool notify, const QDateTime& newStart,
    const std::optional<QString>& staffId, const std::optional<QString>& appointmentId,
    const QList<AppointmentModel>& groupItems) const {
    QJsonArray lines;
    for (const AppointmentModel& a : groupItems) {
        QJsonObject line;
        json_write::putIfSet(line, QStringLiteral("id"), a.id);
        line.insert(QStringLiteral("productId"), metadataProduct(a));
        line.insert(QStringLiteral("providerId"), textOrNull(staffId));
        line.insert(QStringLiteral("anyone"), false);
        line.insert(QStringLiteral("label"), metadataLabel(a));
        lines.append(line);
    }
    return rescheduleBody(*this, customerId, notify, newStart, appointmentId, lines);
}

std::optional<AppointmentModel> AppointmentModel::cloneForMoving(
    const QDateTime& newStart, const std::optional<QString>& staffName,
    const std::optional<QString>& staffId) const {
    // Applies to extras as well, since they pass through this method: one without an appointment
    // id keeps its old dates and staff.
    if (!appointmentId || appointmentId->isEmpty()) {
        return *this;
    }
    // Own minutes only. The extras are placed one by one below, so using the full duration here
    // would count them twice.
    const std::optional<int> own = ownMinutes();
    if (!own) {
        logWarn(QStringLiteral("appointment move without dates"),
                {{QStringLiteral("appointment.id"), id.value_or(QString())}});
        return std::nullopt;
    }
    const QDateTime newEnd = newStart.addSecs(static_cast<qint64>(*own) * 60);

    // Stays none when there are no extras, which leaves the copy's included items as they were.
    std::optional<QList<AppointmentModel>> moved;
    if (metadata && metadata->includedItems && !metadata->includedItems->isEmpty()) {
        moved.emplace();
        // Marks where the next extra starts. A 30-minute record moved to 10:00 ends at 10:30;
        // extras of 15 and 20 minutes then run from 10:30 to 10:45 and from 10:45 to 11:05.
        QDateTime cursor = newEnd;
        for (const AppointmentModel& item : *metadata->includedItems) {
            // An extra whose dates cannot be read stays where it was and takes no time.
            moved->append(item.cloneForMoving(cursor, staffName, staffId).value_or(item));
            // Advances by the extra's own whole minutes, the same length its clone was given.
            cursor = cursor.addSecs(static_cast<qint64>(item.getDuration(true)) * 60);
        }
    }

    // copyWith drops the copy's link to the shared caches before this edit runs, so the new dates
    // do not replace the parses remembered for the original.
    return copyWith([&](AppointmentModel& c) {
        c.fromDate = record_time::zonedText(record_time::wallClockInShopZone(newStart));
        c.toDate = record_time::zonedText(record_time::wallClockInShopZone(newEnd));
        // An unset staffId means the move changes only the time, and the current staff member
        // stays. When set, it goes into both the record and its metadata, because staffIdServiceId
        // reads the one and convertToListServices the other.
        if (staffId) {
            c.providerId = staffId;
        }
        if (c.metadata) {
            if (staffId) {
                c.metadata->providerId = staffId;
            }
            if (staffName) {
                c.metadata->providerName = staffName;
            }
            if (moved) {
                c.metadata->includedItems = moved;
            }
        }
    });
}
