/*
 * Keeps bookings as flat items in the store's "appointments" array, where items with the same
 * "appointmentId" form one booking. Reads of one booking start from group, which finds and orders
 * its items, and view, detail and mainViews shape their answers on copies. Writes go through
 * placeLines, which checks its lines first and then replaces items in place or appends them, so
 * the indices it holds stay good while it runs. createBooking turns a request body into such lines
 * under a new booking id and answers with the resulting views.
 */
#include "routes/appointment_book.h"

#include <algorithm>

#include "local_store.h"
#include "routes/scheduling_support.h"

namespace {

const QString kMetadata = QStringLiteral("metadata");

// A missing key, a null and a value that is not a string all read as an empty string, so one
// isEmpty test covers them.
QString text(const QJsonObject& o, const char* key) {
    return o.value(QLatin1String(key)).toString();
}

}  // namespace

// Gives a reference into the store, so changes to the array are stored at once. Objects read out
// of it are copies and must be put back with replace.
QJsonArray& AppointmentBook::items() {
    return m_store->collection(QStringLiteral("appointments"));
}

bool AppointmentBook::isBlocked(const QJsonObject& item) {
    return text(item, "type") == QStringLiteral("BLOCKED");
}

// Blocked time and items without a metadata object count as main whatever else they hold.
// Otherwise the flag must be a real true: an item with metadata but no "isMain" is an extra.
bool AppointmentBook::isMain(const QJsonObject& item) {
    const QJsonValue main = item.value(kMetadata).toObject().value(QStringLiteral("isMain"));
    return isBlocked(item) || !item.value(kMetadata).isObject() || main.toBool(false);
}

QString AppointmentBook::status(const QJsonObject& item) {
    return text(item, "status");
}

std::optional<QDateTime> AppointmentBook::start(const QJsonObject& item) const {
    return scheduling::instant(item.value(QStringLiteral("fromDate")));
}

std::optional<QDateTime> AppointmentBook::end(const QJsonObject& item) const {
    return scheduling::instant(item.value(QStringLiteral("toDate")));
}

QDate AppointmentBook::day(const QJsonObject& item) const {
    const auto s = start(item);
    // The zone is changed before the date is taken, because the same instant can fall on two
    // dates: 23:30 in a shop five hours behind UTC is 04:30 of the next day in UTC. An item
    // without a readable start gives a null QDate.
    return s ? s->toTimeZone(m_store->shopZone()).date() : QDate();
}

QString AppointmentBook::wire(const QDateTime& t) const {
    return scheduling::wireTime(t, m_store->shopZone());
}

QList<qsizetype> AppointmentBook::group(const QString& appointmentId) {
    QList<qsizetype> out;
    const QJsonArray& all = items();
    for (qsizetype i = 0; i < all.size(); ++i) {
        // An empty id matches nothing; otherwise items that lack an "appointmentId" would be
        // gathered into one booking.
        if (!appointmentId.isEmpty() &&
            text(all.at(i).toObject(), "appointmentId") == appointmentId) {
            out.append(i);
        }
    }
    // Sorts the indices and leaves the stored array as it is. Items that tie on both main flag and
    // start keep their stored order.
    std::stable_sort(out.begin(), out.end(), [this, &all](qsizetype a, qsizetype b) {
        const QJsonObject x = all.at(a).toObject();
        const QJsonObject y = all.at(b).toObject();
        if (isMain(x) != isMain(y)) {
            return isMain(x);
        }
        return start(x).value_or(QDateTime()) < start(y).value_or(QDateTime());
    });
    return out;
}

// Works on a copy, so the nested extras reach the answer but not the store. An item without
// metadata comes back unchanged, without an "includedItems" key; any other gets the key even when
// the list is empty.
QJsonObject AppointmentBook::view(const QJsonObject& main) {
    QJsonObject out = main;
    if (!main.value(kMetadata).isObject()) {
        return out;
    }
    QJsonArray extras;
    for (qsizetype i : group(text(main, "appointmentId"))) {
        const QJsonObject item = items().at(i).toObject();
        if (!isMain(item)) {
            extras.append(item);
        }
    }
    QJsonObject metadata = main.value(kMetadata).toObject();
    metadata.insert(QStringLiteral("includedItems"), extras);
    out.insert(kMetadata, metadata);
    return out;
}

// Gives an empty object when the booking has no items. Since group puts main items first, the
// first index is the main item, or the earliest extra if the booking has none.
QJsonObject AppointmentBook::detail(const QString& appointmentId) {
    const QList<qsizetype> found = group(appointmentId);
    if (found.isEmpty()) {
        return {};
    }
    QJsonArray all;
    for (qsizetype i : found) {
        all.append(items().at(i));
    }
    QJsonObject out = view(items().at(found.first()).toObject());
    out.insert(QStringLiteral("items"), all);
    return out;
}

// The filter sees the item as stored, before view adds "includedItems", and is not asked about
// extras. A main item gets its view only after the filter and the sort.
QJsonArray AppointmentBook::mainViews(const std::function<bool(const QJsonObject&)>& keep) {
    QList<QJsonObject> mains;
    for (const QJsonValue& v : items()) {
        const QJsonObject item = v.toObject();
        if (isMain(item) && keep(item)) {
            mains.append(item);
        }
    }
    std::stable_sort(mains.begin(), mains.end(),
                     [this](const QJsonObject& a, const QJsonObject& b) {
                         return start(a).value_or(QDateTime()) < start(b).value_or(QDateTime());
                     });
    QJsonArray out;
    for (const QJsonObject& m : mains) {
        out.append(view(m));
    }
    return out;
}

// Runs in two passes: the first only looks up ids, so an error text means the store is unchanged;
// the second writes. Lines of 30 and 45 minutes from 10:00 become 10:00 to 10:30 and 10:30 to
// 11:15. The customer, note, reminder flags and, for new items, the source and status come from
// `common`.
std::optional<QString> AppointmentBook::placeLines(const QString& appointmentId,
                                                   const QJsonArray& lines, const QDateTime& start,
                                                   const QJsonObject& common) {
    const QJsonArray& services = m_store->collection(QStringLiteral("services"));
    const QJsonArray& staff = m_store->collection(QStringLiteral("staff"));
    const QString customerId = text(common, "customerId");
    const QJsonObject customer = m_store->find(QStringLiteral("customers"), customerId);
    QJsonArray& all = items();

    // Every line is checked before anything changes.
    for (const QJsonValue& v : lines) {
        const QJsonObject line = v.toObject();
        const QString productId = text(line, "productId");
        // An empty product or staff id passes the check and leaves the item without a service or a
        // provider; only an id that names nothing is an error.
        if (!productId.isEmpty() && scheduling::indexOf(services, productId) < 0) {
            return QStringLiteral("Service not found: ") + productId;
        }
        const QString providerId = text(line, "providerId");
        if (!providerId.isEmpty() && scheduling::staffIndex(staff, providerId) < 0) {
            return QStringLiteral("Staff member not found: ") + providerId;
        }
    }

    // Tracks whether the booking has a main item, so that at most one new item becomes main. In a
    // new booking the first line gets it and the later lines become extras.
    bool haveMain = false;
    for (qsizetype i : group(appointmentId)) {
        haveMain = haveMain || isMain(all.at(i).toObject());
    }
    QDateTime at = start;
    for (const QJsonValue& v : lines) {
        const QJsonObject line = v.toObject();
        const QString itemId = text(line, "id");
        qsizetype index = -1;
        // The group is read again for each line because earlier lines may have appended items. A
        // line whose id is empty or belongs to another booking finds nothing and makes a new item
        // with an id of its own.
        for (qsizetype i : group(appointmentId)) {
            if (!itemId.isEmpty() && text(all.at(i).toObject(), "id") == itemId) {
                index = i;
            }
        }
        QJsonObject item = index >= 0 ? all.at(index).toObject() : QJsonObject();
        QJsonObject metadata = item.value(kMetadata).toObject();
        // These fields are set only when an item is made, so moving an item keeps its id, source,
        // creation time, status and main flag.
        if (index < 0) {
            item.insert(QStringLiteral("id"), scheduling::newId(*m_store, QStringLiteral("apt")));
            item.insert(QStringLiteral("appointmentId"), appointmentId);
            item.insert(QStringLiteral("appointmentSource"), text(common, "source"));
            item.insert(QStringLiteral("appointmentAppCreatedAt"),
                        scheduling::utcText(QDateTime::currentDateTimeUtc()));
            item.insert(QStringLiteral("status"), text(common, "status"));
            item.insert(QStringLiteral("title"), QString());
            metadata.insert(QStringLiteral("isMain"), !haveMain);
            haveMain = true;
        }
        const QString productId = text(line, "productId");
        const qsizetype s = scheduling::indexOf(services, productId);
        const QJsonObject service = s >= 0 ? services.at(s).toObject() : QJsonObject();
        const QJsonObject serviceMeta = service.value(kMetadata).toObject();
        // The length is the line's own "productTime", else the stored length if the item keeps its
        // product, else the service's "time", else 30. An item stretched to 50 minutes stays at 50
        // when moved, but takes 45 when switched to a service of 45. This must run before the
        // metadata is overwritten below, as it compares the old product id.
        double minutes = 30;
        if (line.value(QStringLiteral("productTime")).isDouble()) {
            minutes = line.value(QStringLiteral("productTime")).toDouble();
        } else if (index >= 0 && productId == text(metadata, "productId") &&
                   metadata.value(QStringLiteral("productTime")).isDouble()) {
            minutes = metadata.value(QStringLiteral("productTime")).toDouble();
        } else if (serviceMeta.value(QStringLiteral("time")).isDouble()) {
            minutes = serviceMeta.value(QStringLiteral("time")).toDouble();
        }
        // Gives each item at least five minutes, so a zero or negative length cannot make it end
        // at or before its start.
        minutes = std::max(minutes, 5.0);

        const qsizetype p = scheduling::staffIndex(staff, text(line, "providerId"));
        const QJsonObject provider = p >= 0 ? staff.at(p).toObject() : QJsonObject();
        // Stored under the member's user id, whichever id the request named.
        const QJsonValue providerId =
            p >= 0 ? QJsonValue(scheduling::storedProviderId(provider)) : QJsonValue();
        const QJsonValue providerName =
            p >= 0 ? provider.value(QStringLiteral("firstName")) : QJsonValue();

        item.insert(QStringLiteral("fromDate"), wire(at));
        // Moves the shared clock on, so this item's end is also the next line's start.
        at = at.addSecs(qint64(minutes * 60));
        item.insert(QStringLiteral("toDate"), wire(at));
        item.insert(QStringLiteral("providerId"), providerId);
        item.insert(QStringLiteral("providerName"), providerName);
        // No customer is stored as null here, while the metadata below keeps an empty string.
        item.insert(QStringLiteral("customerId"), customerId.isEmpty() ? QJsonValue() : customerId);
        item.insert(QStringLiteral("note"), text(common, "note"));
        // Inserting an undefined value into a QJsonObject removes the key, so a flag that `common`
        // lacks is absent from the item afterwards.
        item.insert(QStringLiteral("isReminderEmail"),
                    common.value(QStringLiteral("isReminderEmail")));
        item.insert(QStringLiteral("isReminderSMS"), common.value(QStringLiteral("isReminderSMS")));

        metadata.insert(QStringLiteral("note"), text(common, "note"));
        metadata.insert(QStringLiteral("label"), text(line, "label"));
        metadata.insert(QStringLiteral("productId"), productId);
        metadata.insert(QStringLiteral("productName"), service.value(QStringLiteral("name")));
        metadata.insert(QStringLiteral("productCost"), serviceMeta.value(QStringLiteral("cost")));
        metadata.insert(QStringLiteral("productTime"), minutes);
        // The buffer is only recorded; it does not delay the next line.
        metadata.insert(QStringLiteral("productBufferTime"),
                        serviceMeta.value(QStringLiteral("bufferTime")).toDouble(0));
        metadata.insert(QStringLiteral("providerId"), providerId);
        metadata.insert(QStringLiteral("providerName"), providerName);
        metadata.insert(QStringLiteral("color"),
                        provider.value(kMetadata).toObject().value(QStringLiteral("color")));
        metadata.insert(QStringLiteral("customerId"), customerId);
        // Trimming removes the joining space when one or both names are missing, so an unknown
        // customer gives an empty name.
        metadata.insert(
            QStringLiteral("customerName"),
            (text(customer, "firstName") + QLatin1Char(' ') + text(customer, "lastName"))
                .trimmed());
        metadata.insert(QStringLiteral("customerEmail"), customer.value(QStringLiteral("email")));
        metadata.insert(QStringLiteral("customerPhone"), customer.value(QStringLiteral("phone")));
        // view builds this list on reading; dropping it here keeps copies of the extras from being
        // stored inside an item.
        metadata.remove(QStringLiteral("includedItems"));
        item.insert(kMetadata, metadata);
        if (index >= 0) {
            all.replace(index, item);
        } else {
            all.append(item);
        }
    }
    // The whole booking shares its customer and note.
    const QList<qsizetype> members = group(appointmentId);
    // This also reaches the items that no line named; their times stay as they are.
    for (qsizetype i : members) {
        QJsonObject item = all.at(i).toObject();
        item.insert(QStringLiteral("customerId"), customerId.isEmpty() ? QJsonValue() : customerId);
        item.insert(QStringLiteral("note"), text(common, "note"));
        all.replace(i, item);
    }
    return std::nullopt;
}

LocalReply createBooking(LocalStore& store, const QJsonObject& body, const QString& status,
                         const QString& noProducts) {
    const auto start = scheduling::instant(body.value(QStringLiteral("date")));
    if (!start) {
        return scheduling::refuse(400, QStringLiteral("A valid date is required"));
    }
    QJsonArray lines;
    for (const QJsonValue& v : body.value(QStringLiteral("products")).toArray()) {
        const QJsonObject product = v.toObject();
        // No "id" is passed on, so placeLines makes a new item for each product. A missing
        // "productTime" stays missing, which lets the service's own time apply.
        lines.append(QJsonObject{
            {QStringLiteral("productId"), product.value(QStringLiteral("id"))},
            {QStringLiteral("providerId"), product.value(QStringLiteral("providerId"))},
            {QStringLiteral("label"), product.value(QStringLiteral("label"))},
            {QStringLiteral("productTime"), product.value(QStringLiteral("productTime"))}});
    }
    if (lines.isEmpty()) {
        return scheduling::refuse(400, noProducts);
    }
    QJsonObject common = body;
    // The caller's status replaces any "status" in the body.
    common.insert(QStringLiteral("status"), status);
    AppointmentBook book(store);
    const QString groupId = scheduling::newId(store, QStringLiteral("grp"));
    if (const auto error = book.placeLines(groupId, lines, *start, common)) {
        return scheduling::refuse(400, *error);
    }
    // The new id selects just this booking, whose one main item carries the other products as
    // extras.
    return LocalReply::envelope(book.mainViews([&groupId](const QJsonObject& item) {
        return item.value(QStringLiteral("appointmentId")).toString() == groupId;
    }));
}
