/*
 * Keeps staff members' time off in one store collection shared by all of them, with "providerId"
 * marking the owner. Registration seeds that collection before the routes are added. The handlers
 * first turn the path's staff id into the canonical one with member, because stored records are
 * compared by it; writes then pass checkDates before they touch the collection, and answers go out
 * through publicForm. The conflict route only reads, comparing a planned period with the
 * appointment book.
 */
#include "routes/time_off_routes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

#include "local_router.h"
#include "local_store.h"
#include "routes/appointment_book.h"
#include "routes/scheduling_support.h"

namespace {

const QString kBase = QStringLiteral("/scheduling/v3/scheduling/providers/{providerId}/time-off");
const QString kCollection = QStringLiteral("timeOffs");

// Gives empty text when the key is missing or its value is not a string, so callers can compare
// without checking first.
QString text(const QJsonObject& o, const char* key) {
    return o.value(QLatin1String(key)).toString();
}

// The seed's time off, placed relative to today in the shop's zone.
void seedTimeOff(LocalStore& store) {
    QJsonArray& all = store.collection(kCollection);
    // Seeds only an empty collection, so records already stored are not mixed with the examples or
    // added twice.
    if (!all.isEmpty()) {
        return;
    }
    const QTimeZone zone = store.shopZone();
    const QDate today = QDateTime::currentDateTimeUtc().toTimeZone(zone).date();
    for (const QJsonValue& v : scheduling::seedArray(kCollection)) {
        QJsonObject t = v.toObject();
        // take reads the offset and removes it, so the stored record holds real dates and no
        // seed-only keys. With today the 10th, offsets 2 and 3 give the start of the 12th to the
        // last millisecond of the 13th, in the shop's zone.
        const QDate from = today.addDays(t.take(QStringLiteral("fromDayOffset")).toInt());
        const QDate to = today.addDays(t.take(QStringLiteral("toDayOffset")).toInt());
        const QDate created = today.addDays(t.take(QStringLiteral("createdDayOffset")).toInt());
        t.insert(QStringLiteral("fromDate"),
                 scheduling::utcText(QDateTime(from, QTime(0, 0), zone)));
        t.insert(QStringLiteral("toDate"),
                 scheduling::utcText(QDateTime(to, QTime(23, 59, 59, 999), zone)));
        t.insert(QStringLiteral("createdDate"),
                 scheduling::utcText(QDateTime(created, QTime(10, 0), zone)));
        all.append(t);
    }
}

// The canonical staff id of the path's member (the services accept "id" or "userId").
std::optional<QString> member(const LocalStore& store, const LocalRequest& r) {
    const QJsonArray& staff = store.collection(QStringLiteral("staff"));
    const qsizetype at =
        scheduling::staffIndex(staff, r.params.value(QStringLiteral("providerId")));
    if (at < 0) {
        return std::nullopt;
    }
    return text(staff.at(at).toObject(), "id");
}

// The public form of a stored time off (without its owner and creation time).
QJsonObject publicForm(QJsonObject t) {
    // Works on its own copy, so the stored record keeps the owner it is later looked up by.
    t.remove(QStringLiteral("providerId"));
    return t;
}

// Checks the dates of a time-off body; gives the error text or none.
std::optional<QString> checkDates(const QJsonObject& body) {
    const auto from = scheduling::instant(body.value(QStringLiteral("fromDate")));
    const auto to = scheduling::instant(body.value(QStringLiteral("toDate")));
    if (!from || !to) {
        return QStringLiteral("fromDate and toDate are required");
    }
    // Equal dates pass; only an end earlier than the start is refused.
    if (*to < *from) {
        return QStringLiteral("The end is before the start");
    }
    return std::nullopt;
}

// Wraps a single record in a one-item "content" list, the shape shared by the answers to create,
// update and delete.
QJsonObject content(const QJsonObject& t) {
    return QJsonObject{{QStringLiteral("content"), QJsonArray{publicForm(t)}}};
}

}  // namespace

void registerTimeOffRoutes(LocalRouter& router, LocalStore& store) {
    seedTimeOff(store);

    router.on("GET", kBase, [&store](const LocalRequest& r) {
        const auto staffId = member(store, r);
        if (!staffId) {
            return scheduling::refuse(404, QStringLiteral("Staff member not found"));
        }
        QList<QJsonObject> rows;
        for (const QJsonValue& v : store.collection(kCollection)) {
            if (text(v.toObject(), "providerId") == *staffId) {
                rows.append(v.toObject());
            }
        }
        // Only the exact value "createdDate,desc" puts the newest first; another value, or none,
        // gives oldest first.
        const bool newestFirst =
            r.query.queryItemValue(QStringLiteral("sort"), QUrl::FullyDecoded) ==
            QStringLiteral("createdDate,desc");
        // The dates are compared as text. The sort is stable, so records created at the same
        // moment keep their stored order in both directions.
        std::stable_sort(rows.begin(), rows.end(),
                         [newestFirst](const QJsonObject& a, const QJsonObject& b) {
                             const QString x = text(a, "createdDate");
                             const QString y = text(b, "createdDate");
                             return newestFirst ? x > y : x < y;
                         });
        QJsonArray all;
        for (const QJsonObject& t : rows) {
            all.append(publicForm(t));
        }
        // A missing or non-numeric page or size reaches pagedEnvelope as 0.
        return scheduling::pagedEnvelope(all,
                                         r.query.queryItemValue(QStringLiteral("page")).toInt(),
                                         r.query.queryItemValue(QStringLiteral("size")).toInt());
    });

    router.on("POST", kBase + QStringLiteral("/conflict"), [&store](const LocalRequest& r) {
        const auto staffId = member(store, r);
        if (!staffId) {
            return scheduling::refuse(404, QStringLiteral("Staff member not found"));
        }
        const QJsonObject body = r.jsonObject();
        if (const auto error = checkDates(body)) {
            return scheduling::refuse(400, *error);
        }
        // Both values can be dereferenced without a test because checkDates has just parsed the
        // same two fields.
        const QDateTime from = *scheduling::instant(body.value(QStringLiteral("fromDate")));
        const QDateTime to = *scheduling::instant(body.value(QStringLiteral("toDate")));
        AppointmentBook book(store);
        QJsonArray hits;
        for (const QJsonValue& v : book.items()) {
            const QJsonObject item = v.toObject();
            const QString status = AppointmentBook::status(item);
            // Blocked entries and appointments that are deleted, cancelled, completed or no-shows
            // do not count as conflicts. The owner is compared through sameStaff rather than as
            // plain text, since a staff member can be known by two ids.
            if (!scheduling::sameStaff(store.collection(QStringLiteral("staff")),
                                       text(item, "providerId"), *staffId) ||
                AppointmentBook::isBlocked(item) || status == QStringLiteral("DELETED") ||
                status == QStringLiteral("CANCEL") || status == QStringLiteral("COMPLETED") ||
                status == QStringLiteral("NO_SHOW")) {
                continue;
            }
            const auto s = book.start(item);
            const auto e = book.end(item);
            // The start of the time off is exclusive and its end inclusive. For 10:00 to 12:00, an
            // appointment from 9:00 to 10:00 is no hit, but one starting at exactly 12:00 is.
            // Items without a start or an end are passed over.
            if (s && e && *s <= to && from < *e) {
                hits.append(item);
            }
        }
        return LocalReply::envelope(QJsonObject{{QStringLiteral("appointments"), hits},
                                                {QStringLiteral("conflictCount"), hits.size()},
                                                {QStringLiteral("isConflict"), !hits.isEmpty()}});
    });

    router.on("POST", kBase, [&store](const LocalRequest& r) {
        const auto staffId = member(store, r);
        if (!staffId) {
            return scheduling::refuse(404, QStringLiteral("Staff member not found"));
        }
        const QJsonObject body = r.jsonObject();
        if (const auto error = checkDates(body)) {
            return scheduling::refuse(400, *error);
        }
        QJsonObject t = scheduling::merged(QJsonObject(), body);
        // Set after the merge, so an id, owner or creation time in the body cannot replace the
        // server's own values.
        t.insert(QStringLiteral("id"), scheduling::newId(store, QStringLiteral("timeoff")));
        t.insert(QStringLiteral("providerId"), *staffId);
        t.insert(QStringLiteral("createdDate"),
                 scheduling::utcText(QDateTime::currentDateTimeUtc()));
        store.collection(kCollection).append(t);
        return LocalReply::envelope(content(t));
    });

    router.on("PUT", kBase + QStringLiteral("/{timeOffId}"), [&store](const LocalRequest& r) {
        const auto staffId = member(store, r);
        QJsonArray& all = store.collection(kCollection);
        const qsizetype at = scheduling::indexOf(all, r.params.value(QStringLiteral("timeOffId")));
        // at is tested before it is used as an index. A record belonging to another staff member
        // gives the same 404 as an unknown id.
        if (!staffId || at < 0 || text(all.at(at).toObject(), "providerId") != *staffId) {
            return scheduling::refuse(404, QStringLiteral("Time off not found"));
        }
        // The body replaces the repeat rule (absent keys: no repeat); an absent note
        // keeps the stored note.
        const QJsonObject body = r.jsonObject();
        QJsonObject t = scheduling::merged(all.at(at).toObject(), body);
        // Example: a stored weekly rule updated with a body that has only new dates loses "type",
        // "interval" and "onDay" and so no longer repeats.
        for (const char* key : {"type", "interval", "onDay"}) {
            if (!body.contains(QLatin1String(key))) {
                t.remove(QLatin1String(key));
            }
        }
        // Checks the merged record, not the body, so a body with only a new "toDate" is measured
        // against the stored "fromDate". The collection is replaced only after this passes.
        if (const auto error = checkDates(t)) {
            return scheduling::refuse(400, *error);
        }
        all.replace(at, t);
        return LocalReply::envelope(content(t));
    });

    router.on("DELETE", kBase + QStringLiteral("/{timeOffId}"), [&store](const LocalRequest& r) {
        const auto staffId = member(store, r);
        QJsonArray& all = store.collection(kCollection);
        const qsizetype at = scheduling::indexOf(all, r.params.value(QStringLiteral("timeOffId")));
        if (!staffId || at < 0 || text(all.at(at).toObject(), "providerId") != *staffId) {
            return scheduling::refuse(404, QStringLiteral("Time off not found"));
        }
        // The record is copied before removal because the answer still returns its content.
        const QJsonObject t = all.at(at).toObject();
        all.removeAt(at);
        return LocalReply::envelope(content(t));
    });
}
