/*
 * Answers the HTTP calls of the appointment calendar: searching by day or period, counting per
 * day, checking in, and creating, changing and deleting bookings and blocked times. A booking is a
 * group of items sharing an appointmentId, one of them marked as the main item; a blocked time is
 * a single item that forms its own group. The handlers work on the store's appointments
 * collection, either directly or through an AppointmentBook made for the request, and answer with
 * an envelope or a refusal. When items are taken out of a booking, a main item is chosen again
 * before the answer is built.
 */
#include "routes/scheduling_routes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include "local_router.h"
#include "local_store.h"
#include "routes/appointment_book.h"
#include "routes/audit_routes.h"
#include "routes/scheduling_support.h"

namespace {

const QString kBase = QStringLiteral("/scheduling/v3/scheduling/appointments");

// A missing field, or one that is not a string, reads as empty text, so callers test for empty
// instead of for presence.
QString text(const QJsonObject& o, const char* key) {
    return o.value(QLatin1String(key)).toString();
}

// The words go in as sent, without normalStatus, so they match only in the spelling that
// AppointmentBook::status returns. A missing list gives an empty set, which the handlers read as
// no filter.
QSet<QString> statusFilter(const QJsonObject& body) {
    QSet<QString> out;
    for (const QJsonValue& v : body.value(QStringLiteral("filterStatus")).toArray()) {
        out.insert(v.toString());
    }
    return out;
}

// The service's status texts; the kiosk sends "Waiting".
QString normalStatus(const QString& status) {
    return status.toUpper();
}

// Items in these two states can still be in the collection but no longer hold their time:
// writeBlock and the period search pass over them.
bool isRemoved(const QJsonObject& item) {
    const QString s = AppointmentBook::status(item);
    return s == QStringLiteral("DELETED") || s == QStringLiteral("CANCEL");
}

// Blocked time: one item that is its own booking.
std::optional<QString> writeBlock(LocalStore& store, QJsonObject block, const QJsonObject& body) {
    // The result is the reason for a refusal, or nothing on success. The checks come before the
    // write, so a refused block leaves the collection as it was. The block is a copy with its id
    // already set, and callers read the stored record back by that id.
    AppointmentBook book(store);
    const QJsonArray& staff = store.collection(QStringLiteral("staff"));
    const qsizetype p = scheduling::staffIndex(staff, text(body, "providerId"));
    if (p < 0) {
        return QStringLiteral("Staff member not found");
    }
    const auto start = scheduling::instant(body.value(QStringLiteral("date")));
    // A missing duration reads as 0 and is refused below like a negative one.
    const int minutes = body.value(QStringLiteral("duration")).toInt(0);
    if (!start || minutes <= 0) {
        return QStringLiteral("A start and a duration are required");
    }
    // The minutes are widened before the multiplication, so a large number can't overflow an int.
    const QDateTime end = start->addSecs(qint64(minutes) * 60);
    const QJsonObject provider = staff.at(p).toObject();
    const QString providerId = scheduling::storedProviderId(provider);
    for (const QJsonValue& v : book.items()) {
        const QJsonObject other = v.toObject();
        // The block's own id is skipped, or a block moved by a few minutes would collide with its
        // old time. Items of other staff members don't matter, but booked services count here as
        // well as blocks.
        if (text(other, "id") == text(block, "id") || isRemoved(other) ||
            text(other, "providerId") != providerId) {
            continue;
        }
        const auto s = book.start(other);
        const auto e = book.end(other);
        // Ends are exclusive: a block from 10:00 to 10:30 fits before an item starting at 10:30,
        // because 10:30 < 10:30 is false. An item starting at 10:15 would refuse it.
        if (s && e && *s < end && *start < *e) {
            return QStringLiteral("The block time is overlapped with another");
        }
    }
    block.insert(QStringLiteral("appointmentSource"), text(body, "source"));
    block.insert(QStringLiteral("fromDate"), book.wire(*start));
    block.insert(QStringLiteral("toDate"), book.wire(end));
    block.insert(QStringLiteral("providerId"), providerId);
    block.insert(QStringLiteral("providerName"), provider.value(QStringLiteral("firstName")));
    // Inserting the undefined value of a missing field removes the key, so an edit must send the
    // title and note again to keep them.
    block.insert(QStringLiteral("title"), body.value(QStringLiteral("title")));
    block.insert(QStringLiteral("note"), body.value(QStringLiteral("note")));
    block.insert(QStringLiteral("type"), QStringLiteral("BLOCKED"));
    block.insert(QStringLiteral("status"), QStringLiteral("CONFIRMED"));
    block.insert(
        QStringLiteral("metadata"),
        QJsonObject{{QStringLiteral("isMain"), true},
                    {QStringLiteral("note"), body.value(QStringLiteral("note"))},
                    {QStringLiteral("label"), body.value(QStringLiteral("label"))},
                    {QStringLiteral("providerId"), providerId},
                    {QStringLiteral("providerName"), provider.value(QStringLiteral("firstName"))}});
    QJsonArray& all = book.items();
    // An edited block is found by its id and keeps its place; a new one is not there yet and goes
    // to the end.
    const qsizetype at = scheduling::indexOf(all, text(block, "id"));
    if (at >= 0) {
        all.replace(at, block);
    } else {
        all.append(block);
    }
    return std::nullopt;
}

// Whether an item of the booking overlaps a blocked time of its own staff member.
bool overlapsBlockedTime(AppointmentBook& book, const QString& groupId) {
    // This compares the times now in the book, so new lines must be placed before the call. Items
    // without a start or an end never count as overlapping, and times that merely touch do not
    // overlap, as in writeBlock.
    for (qsizetype i : book.group(groupId)) {
        const QJsonObject item = book.items().at(i).toObject();
        const auto s = book.start(item);
        const auto e = book.end(item);
        for (const QJsonValue& v : book.items()) {
            const QJsonObject other = v.toObject();
            if (!AppointmentBook::isBlocked(other) ||
                text(other, "providerId") != text(item, "providerId")) {
                continue;
            }
            const auto os = book.start(other);
            const auto oe = book.end(other);
            if (s && e && os && oe && *s < *oe && *os < *e) {
                return true;
            }
        }
    }
    return false;
}

// After items left a booking, the earliest one left becomes its main item.
void keepOneMain(AppointmentBook& book, const QString& groupId) {
    const QList<qsizetype> members = book.group(groupId);
    // Testing just the first member relies on group() putting a main item first. A booking with no
    // items left has nothing to mark.
    if (members.isEmpty() || AppointmentBook::isMain(book.items().at(members.first()).toObject())) {
        return;
    }
    qsizetype earliest = members.first();
    for (qsizetype i : members) {
        // With 11:00 and 10:30 left, 10:30 wins. On equal starts the one listed first stays. An
        // item without a start comes before those with one, since an empty optional is less than
        // any value.
        if (book.start(book.items().at(i).toObject()) <
            book.start(book.items().at(earliest).toObject())) {
            earliest = i;
        }
    }
    // JSON values are read as copies, so the changed metadata must go back into the item and the
    // item back into the array; without both steps the mark would be lost.
    QJsonObject item = book.items().at(earliest).toObject();
    QJsonObject metadata = item.value(QStringLiteral("metadata")).toObject();
    metadata.insert(QStringLiteral("isMain"), true);
    item.insert(QStringLiteral("metadata"), metadata);
    book.items().replace(earliest, item);
}

}  // namespace

// The handlers keep a reference to the store, which must outlive them. No handler keeps a book
// between requests, so what one call changes is seen by the next through the store.
void registerSchedulingRoutes(LocalRouter& router, LocalStore& store) {
    router.on("POST", kBase + QStringLiteral("/search-day"), [&store](const LocalRequest& r) {
        const QJsonObject body = r.jsonObject();
        const QDate day = QDate::fromString(text(body, "date"), QStringLiteral("yyyy-MM-dd"));
        if (!day.isValid()) {
            return scheduling::refuse(400, QStringLiteral("A date yyyy-MM-dd is required"));
        }
        const QSet<QString> statuses = statusFilter(body);
        AppointmentBook book(store);
        // One record per booked service, as the platform answers the day search.
        QList<QJsonObject> hits;
        for (const QJsonValue& v : book.items()) {
            const QJsonObject item = v.toObject();
            // Blocked times pass whatever the filter says, so a search for WAITING still returns
            // them. An empty filter lets every status through, deleted and cancelled ones
            // included.
            if (book.day(item) == day && (AppointmentBook::isBlocked(item) || statuses.isEmpty() ||
                                          statuses.contains(AppointmentBook::status(item)))) {
                hits.append(item);
            }
        }
        // The sort is stable, so items with the same start keep their stored order.
        std::stable_sort(
            hits.begin(), hits.end(), [&book](const QJsonObject& a, const QJsonObject& b) {
                return book.start(a).value_or(QDateTime()) < book.start(b).value_or(QDateTime());
            });
        QJsonArray out;
        for (const QJsonObject& h : hits) {
            out.append(h);
        }
        return LocalReply::envelope(out);
    });

    router.on("POST", kBase + QStringLiteral("/search"), [&store](const LocalRequest& r) {
        const QJsonObject body = r.jsonObject();
        const auto from = scheduling::instant(body.value(QStringLiteral("fromDate")));
        const auto to = scheduling::instant(body.value(QStringLiteral("toDate")));
        if (!from || !to) {
            return scheduling::refuse(400, QStringLiteral("fromDate and toDate are required"));
        }
        AppointmentBook book(store);
        // The choice rests on the start, and both ends of the period count: from 09:00 to 17:00, a
        // booking starting at 17:00 is included, while one that began at 08:45 is not, even if it
        // runs past 09:00. The test of s must come first, as the next ones dereference it.
        return LocalReply::envelope(book.mainViews([&](const QJsonObject& item) {
            const auto s = book.start(item);
            return s && *from <= *s && *s <= *to && !AppointmentBook::isBlocked(item) &&
                   !isRemoved(item);
        }));
    });

    router.on("POST", kBase + QStringLiteral("/month-counts"), [&store](const LocalRequest& r) {
        const QJsonObject body = r.jsonObject();
        const QDate from = QDate::fromString(text(body, "fromDate"), QStringLiteral("yyyy-MM-dd"));
        const QDate to = QDate::fromString(text(body, "toDate"), QStringLiteral("yyyy-MM-dd"));
        // The limit bounds the loop below and the size of the answer. Both dates may be the same,
        // which gives one day.
        if (!from.isValid() || !to.isValid() || from > to || from.daysTo(to) > 62) {
            return scheduling::refuse(400,
                                      QStringLiteral("A range of at most 62 days is required"));
        }
        const QSet<QString> statuses = statusFilter(body);
        const bool excludeBlocks = body.value(QStringLiteral("excludeBlockTime")).toBool(false);
        QJsonObject counts;
        // Days without bookings answer 0 instead of being absent. The keys also serve as the range
        // test below: an item whose day has no key lies outside the period.
        for (QDate d = from; d <= to; d = d.addDays(1)) {
            counts.insert(d.toString(QStringLiteral("yyyy-MM-dd")), 0);
        }
        AppointmentBook book(store);
        for (const QJsonValue& v : book.items()) {
            const QJsonObject item = v.toObject();
            const QString key = book.day(item).toString(QStringLiteral("yyyy-MM-dd"));
            // Only main items are counted, so a booking of three services adds 1 to its day.
            // Blocked times depend on excludeBlockTime and not on the status filter, which applies
            // to bookings.
            if (!AppointmentBook::isMain(item) || !counts.contains(key) ||
                (excludeBlocks && AppointmentBook::isBlocked(item)) ||
                (!AppointmentBook::isBlocked(item) && !statuses.isEmpty() &&
                 !statuses.contains(AppointmentBook::status(item)))) {
                continue;
            }
            counts.insert(key, counts.value(key).toInt() + 1);
        }
        return LocalReply::envelope(counts);
    });

    router.on("POST", kBase + QStringLiteral("/block-time"), [&store](const LocalRequest& r) {
        QJsonObject block;
        const QString id = scheduling::newId(store, QStringLiteral("block"));
        block.insert(QStringLiteral("id"), id);
        // Both ids are the same, which makes the block a group of one.
        block.insert(QStringLiteral("appointmentId"), id);
        if (const auto error = writeBlock(store, block, r.jsonObject())) {
            // Every refusal of writeBlock goes out as 409, an unknown staff member included.
            return scheduling::refuse(409, *error);
        }
        // writeBlock filled its own copy, so the finished record is read back from the store.
        return LocalReply::envelope(store.find(QStringLiteral("appointments"), id));
    });

    router.on("PUT", kBase + QStringLiteral("/block-time/{id}"), [&store](const LocalRequest& r) {
        const QString id = r.params.value(QStringLiteral("id"));
        const QJsonObject block = store.find(QStringLiteral("appointments"), id);
        // Without the second test, the id of a booked service would let this route turn that
        // service into blocked time.
        if (block.isEmpty() || !AppointmentBook::isBlocked(block)) {
            return scheduling::refuse(404, QStringLiteral("Blocked time not found"));
        }
        // Passing the stored block on, instead of a new object, keeps its id and appointmentId
        // through the edit.
        if (const auto error = writeBlock(store, block, r.jsonObject())) {
            return scheduling::refuse(409, *error);
        }
        return LocalReply::envelope(store.find(QStringLiteral("appointments"), id));
    });

    router.on(
        "DELETE", kBase + QStringLiteral("/block-time/{id}"), [&store](const LocalRequest& r) {
            QJsonArray& all = store.collection(QStringLiteral("appointments"));
            const qsizetype at = scheduling::indexOf(all, r.params.value(QStringLiteral("id")));
            if (at < 0 || !AppointmentBook::isBlocked(all.at(at).toObject())) {
                return scheduling::refuse(404, QStringLiteral("Blocked time not found"));
            }
            // The record leaves the collection altogether; it is not marked DELETED.
            all.removeAt(at);
            return LocalReply::envelope(true);
        });

    router.on("POST", kBase + QStringLiteral("/check-in"), [&store](const LocalRequest& r) {
        QJsonObject body = r.jsonObject();
        if (text(body, "customerId").isEmpty()) {
            return scheduling::refuse(400, QStringLiteral("A customer is required"));
        }
        // A check-in passes WAITING as the status, whereas the plain POST further down passes
        // CONFIRMED and makes no customer check of its own.
        return createBooking(store, body, QStringLiteral("WAITING"),
                             QStringLiteral("At least one service is required"));
    });

    router.on("PUT", kBase + QStringLiteral("/check-in-status"), [&store](const LocalRequest& r) {
        const QJsonObject body = r.jsonObject();
        const QString status = normalStatus(text(body, "status"));
        QJsonArray& all = store.collection(QStringLiteral("appointments"));
        QJsonArray changed;
        // The ids name single items, so the rest of a booking keeps its status. Unknown ids are
        // skipped: of two ids with one unknown, the answer lists the other, and 404 follows only
        // when none was found.
        for (const QJsonValue& id : body.value(QStringLiteral("appointmentItemIds")).toArray()) {
            const qsizetype at = scheduling::indexOf(all, id.toString());
            if (at < 0) {
                continue;
            }
            QJsonObject item = all.at(at).toObject();
            item.insert(QStringLiteral("status"), status);
            all.replace(at, item);
            changed.append(id);
        }
        if (changed.isEmpty()) {
            return scheduling::refuse(404, QStringLiteral("No appointment to check in"));
        }
        return LocalReply::envelope(changed);
    });

    router.on(
        "GET", kBase + QStringLiteral("/customer/{customerId}"), [&store](const LocalRequest& r) {
            const QString customerId = r.params.value(QStringLiteral("customerId"));
            AppointmentBook book(store);
            // Unlike the period search, this predicate does not test isRemoved, so it lets deleted
            // and cancelled bookings into the history.
            QJsonArray mains = book.mainViews([&](const QJsonObject& item) {
                return text(item, "customerId") == customerId && !AppointmentBook::isBlocked(item);
            });
            QJsonArray history;
            // The backward walk gives this order only as long as mainViews returns the earliest
            // booking first.
            for (qsizetype i = mains.size() - 1; i >= 0; --i) {  // newest first
                const QJsonObject main = mains.at(i).toObject();
                const QJsonObject metadata = main.value(QStringLiteral("metadata")).toObject();
                QJsonArray items;
                for (qsizetype g : book.group(text(main, "appointmentId"))) {
                    // The first member is swapped for the view from mainViews, the same object the
                    // fields below are read from; the others go out as stored. This too relies on
                    // group() putting the main item first.
                    items.append(g == book.group(text(main, "appointmentId")).first()
                                     ? QJsonValue(main)
                                     : book.items().at(g));
                }
                history.append(QJsonObject{
                    {QStringLiteral("fromDate"), main.value(QStringLiteral("fromDate"))},
                    {QStringLiteral("customerName"),
                     metadata.value(QStringLiteral("customerName"))},
                    {QStringLiteral("customerPhone"),
                     metadata.value(QStringLiteral("customerPhone"))},
                    {QStringLiteral("source"), main.value(QStringLiteral("appointmentSource"))},
                    {QStringLiteral("id"), main.value(QStringLiteral("appointmentId"))},
                    {QStringLiteral("appointmentId"), main.value(QStringLiteral("appointmentId"))},
                    {QStringLiteral("status"), main.value(QStringLiteral("status"))},
                    {QStringLiteral("items"), items}});
            }
            // A missing or non-numeric page or size reaches pagedEnvelope as 0.
            return scheduling::pagedEnvelope(
                history, r.query.queryItemValue(QStringLiteral("page")).toInt(),
                r.query.queryItemValue(QStringLiteral("size")).toInt());
        });

    router.on("PUT", kBase + QStringLiteral("/{appointmentId}/status"),
              [&store](const LocalRequest& r) {
                  const QString groupId = r.params.value(QStringLiteral("appointmentId"));
                  // The change to upper case comes before the lookup in the known set, so
                  // "Waiting" is accepted as WAITING.
                  const QString status = normalStatus(text(r.jsonObject(), "status"));
                  static const QSet<QString> known{
                      QStringLiteral("UNCONFIRMED"), QStringLiteral("CONFIRMED"),
                      QStringLiteral("WAITING"),     QStringLiteral("IN_SERVICE"),
                      QStringLiteral("DONE"),        QStringLiteral("NO_SHOW"),
                      QStringLiteral("CHECK_OUT"),   QStringLiteral("COMPLETED"),
                      QStringLiteral("DELETED"),     QStringLiteral("CANCEL")};
                  if (!known.contains(status)) {
                      return scheduling::refuse(400, QStringLiteral("Unknown status ") + status);
                  }
                  AppointmentBook book(store);
                  const QList<qsizetype> members = book.group(groupId);
                  if (members.isEmpty()) {
                      return scheduling::refuse(404, QStringLiteral("Appointment not found"));
                  }
                  // The old status is read before the loop overwrites it, because the audit event
                  // needs it. The first member speaks for the whole booking.
                  const QString was =
                      AppointmentBook::status(book.items().at(members.first()).toObject());
                  // Replacing an item keeps the array's length, so the indexes in members stay
                  // valid throughout the loop.
                  for (qsizetype i : members) {
                      QJsonObject item = book.items().at(i).toObject();
                      item.insert(QStringLiteral("status"), status);
                      book.items().replace(i, item);
                  }
                  appendAuditEvent(store, QStringLiteral("UPDATE_APPOINTMENT_STATUS"), groupId,
                                   QJsonObject{{QStringLiteral("status"), was}},
                                   QJsonObject{{QStringLiteral("status"), status}});
                  return LocalReply::envelope(book.detail(groupId));
              });

    router.on("GET", kBase + QStringLiteral("/{appointmentId}"), [&store](const LocalRequest& r) {
        AppointmentBook book(store);
        const QJsonObject detail = book.detail(r.params.value(QStringLiteral("appointmentId")));
        // An empty detail object stands for a booking that does not exist.
        if (detail.isEmpty()) {
            return scheduling::refuse(404, QStringLiteral("Appointment not found"));
        }
        return LocalReply::envelope(detail);
    });

    router.on("POST", kBase, [&store](const LocalRequest& r) {
        return createBooking(store, r.jsonObject(), QStringLiteral("CONFIRMED"),
                             QStringLiteral("At least one service is required"));
    });

    router.on("PUT", kBase, [&store](const LocalRequest& r) {
        const QJsonObject body = r.jsonObject();
        const QString groupId = text(body, "id");
        AppointmentBook book(store);
        if (book.group(groupId).isEmpty()) {
            return scheduling::refuse(404, QStringLiteral("Appointment not found"));
        }
        const auto start = scheduling::instant(body.value(QStringLiteral("date")));
        if (!start) {
            return scheduling::refuse(400, QStringLiteral("A valid date is required"));
        }
        const QJsonArray lines = body.value(QStringLiteral("items")).toArray();
        if (lines.isEmpty()) {
            return scheduling::refuse(400, QStringLiteral("At least one service is required"));
        }
        QJsonObject common = body;
        // The stored status of the first item overrides one sent in the body, so the lines are
        // placed with the status the booking already has. Changing it is left to the status route.
        common.insert(
            QStringLiteral("status"),
            AppointmentBook::status(book.items().at(book.group(groupId).first()).toObject()));
        // This copy is for the rollback below: the overlap check needs the new lines in the book,
        // so it can run only after placeLines has written them.
        const QJsonArray before = book.items();
        if (const auto error = book.placeLines(groupId, lines, *start, common)) {
            return scheduling::refuse(400, *error);
        }
        // A booking may not lie over its member's blocked time: refused without a message.
        if (overlapsBlockedTime(book, groupId)) {
            // The whole collection is put back, which undoes changed and added items alike.
            book.items() = before;
            return scheduling::refuse(409, QString());
        }
        QSet<QString> deleted;
        for (const QJsonValue& v : body.value(QStringLiteral("deletedItemIds")).toArray()) {
            deleted.insert(v.toString());
        }
        QJsonArray& all = book.items();
        // The walk runs backwards because a removal shifts the items after it, and those have been
        // visited already. Taking out index 3 of five items moves index 4 to 3, where a forward
        // walk would skip it.
        for (qsizetype i = all.size() - 1; i >= 0; --i) {
            const QJsonObject item = all.at(i).toObject();
            // Both conditions are needed: an id that belongs to another booking is ignored instead
            // of deleting that item.
            if (text(item, "appointmentId") == groupId && deleted.contains(text(item, "id"))) {
                all.removeAt(i);
            }
        }
        // The main item may have been among the deleted ones, so this must run before the answer
        // is built from the main views.
        keepOneMain(book, groupId);
        return LocalReply::envelope(book.mainViews([&groupId](const QJsonObject& item) {
            return item.value(QStringLiteral("appointmentId")).toString() == groupId;
        }));
    });

    router.on("DELETE", kBase, [&store](const LocalRequest& r) {
        const QJsonObject body = r.jsonObject();
        const QString groupId = text(body, "id");
        QSet<QString> ids;
        for (const QJsonValue& v : body.value(QStringLiteral("items")).toArray()) {
            ids.insert(v.toString());
        }
        AppointmentBook book(store);
        if (book.group(groupId).isEmpty()) {
            return scheduling::refuse(404, QStringLiteral("Appointment not found"));
        }
        QJsonArray& all = book.items();
        int removed = 0;
        for (qsizetype i = all.size() - 1; i >= 0; --i) {
            const QJsonObject item = all.at(i).toObject();
            // An empty or missing list means the whole booking. With a list, just the named items
            // of this booking go, and the count of removals tells the caller how many were found.
            if (text(item, "appointmentId") == groupId &&
                (ids.isEmpty() || ids.contains(text(item, "id")))) {
                all.removeAt(i);
                ++removed;
            }
        }
        // This does nothing when no items are left; after a partial deletion it makes sure that
        // the rest has a main item.
        keepOneMain(book, groupId);
        appendAuditEvent(store, QStringLiteral("DELETE_APPOINTMENT"), groupId, QJsonValue(),
                         QJsonValue());
        return LocalReply::envelope(QJsonObject{{QStringLiteral("id"), groupId},
                                                {QStringLiteral("deletedItems"), removed}});
    });
}
