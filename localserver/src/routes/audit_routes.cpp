/*
 * Serves the audit trail kept in the store's "auditTrail" array, as a paged list and as the events
 * of one resource. Registration seeds the array, moves its dates up to now and completes its
 * metadata, in that order, before the routes are added. Later events enter at the front through
 * appendAuditEvent. The list sorts a copy by timestamp on each request, while the route for one
 * resource relies on the stored order.
 */
#include "routes/audit_routes.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>
#include <algorithm>

#include "local_router.h"
#include "local_store.h"
#include "routes/route_support.h"

using namespace route_support;

namespace {

const QString kTrail = QStringLiteral("auditTrail");

// The events newest first, as the audit service answers; events of the same instant
// keep their stored order.
QJsonArray newestFirst(const QJsonArray& events) {
    QList<QJsonObject> rows;
    for (const QJsonValue& v : events) {
        rows.append(v.toObject());
    }
    const auto instant = [](const QJsonObject& e) {
        return QDateTime::fromString(e.value(QStringLiteral("timestamp")).toString(), Qt::ISODate);
    };
    // The sort is stable, so of two events stamped in the same millisecond the one added last,
    // which stands nearer the front, stays first.
    std::stable_sort(rows.begin(), rows.end(), [&](const QJsonObject& a, const QJsonObject& b) {
        return instant(a) > instant(b);
    });
    QJsonArray out;
    for (const QJsonObject& r : rows) {
        out.append(r);
    }
    return out;
}

// Cuts one page and gives the cursor of the next. With 120 events, start 50 and limit 50 it
// returns positions 50 to 99 and cursor "c100"; the page from there holds the last 20, with
// "hasMore" false and a null cursor. A start past the end gives an empty last page.
QJsonObject page(const QJsonArray& events, qsizetype start, qsizetype limit) {
    QJsonArray items;
    for (qsizetype i = start; i < events.size() && items.size() < limit; ++i) {
        items.append(events.at(i));
    }
    const bool more = start + limit < events.size();
    QJsonObject out{{QStringLiteral("events"), items}, {QStringLiteral("hasMore"), more}};
    out.insert(QStringLiteral("cursor"),
               more ? QJsonValue(QStringLiteral("c%1").arg(start + limit)) : QJsonValue());
    return out;
}

}  // namespace

void placeAuditTrailUpTo(LocalStore& store, const QDateTime& now) {
    QJsonArray& events = store.collection(kTrail);
    QDateTime newest;
    for (const QJsonValue& v : events) {
        const QDateTime t = QDateTime::fromString(
            v.toObject().value(QStringLiteral("timestamp")).toString(), Qt::ISODate);
        if (t.isValid() && (!newest.isValid() || t > newest)) {
            newest = t;
        }
    }
    // An empty trail, or one without a readable timestamp, has nothing to measure from and is left
    // alone.
    if (!newest.isValid()) {
        return;
    }
    const QTimeZone zone = store.shopZone();
    qint64 days = newest.toTimeZone(zone).date().daysTo(now.toTimeZone(zone).date());
    // Same day, but a later time than now, would put the event in the future, so the shift is one
    // day less. With the newest event on 3 March at 15:00 and now 10 March at 12:00, seven days
    // would give 15:00 today; six days give 9 March at 15:00.
    if (newest.toTimeZone(zone).addDays(days) > now) {
        --days;
    }
    for (qsizetype i = 0; i < events.size(); ++i) {
        QJsonObject e = events.at(i).toObject();
        const QDateTime t =
            QDateTime::fromString(e.value(QStringLiteral("timestamp")).toString(), Qt::ISODate);
        if (t.isValid()) {
            e.insert(QStringLiteral("timestamp"),
                     t.toTimeZone(zone).addDays(days).toUTC().toString(Qt::ISODateWithMs));
            events.replace(i, e);
        }
    }
}

namespace {

// The platform names where a write came from in the event's metadata; seeded events
// that name it only beside get it there too.
void sourceIntoMetadata(LocalStore& store) {
    QJsonArray& events = store.collection(kTrail);
    for (qsizetype i = 0; i < events.size(); ++i) {
        QJsonObject e = events.at(i).toObject();
        QJsonObject metadata = e.value(QStringLiteral("metadata")).toObject();
        // A source already in the metadata wins over the one beside it, so running this again
        // changes nothing.
        if (e.value(QStringLiteral("source")).isString() &&
            !metadata.contains(QStringLiteral("source"))) {
            metadata.insert(QStringLiteral("source"), e.value(QStringLiteral("source")));
            e.insert(QStringLiteral("metadata"), metadata);
            events.replace(i, e);
        }
    }
}

}  // namespace

// Pass an undefined value for `before` or `after` to leave the key out; a null value is stored as
// null. The id comes from the current count, so with 40 events stored the next is "evt-live-41",
// which stays unique as long as no event is removed.
void appendAuditEvent(LocalStore& store, const QString& action, const QString& resourceId,
                      const QJsonValue& before, const QJsonValue& after) {
    QJsonArray& events = store.collection(kTrail);
    QJsonObject event{
        {QStringLiteral("id"), QStringLiteral("evt-live-%1").arg(events.size() + 1)},
        {QStringLiteral("action"), action},
        {QStringLiteral("resource_type"), QStringLiteral("appointment")},
        {QStringLiteral("resource_id"), resourceId},
        {QStringLiteral("actor_email"), QStringLiteral("owner@plumeo.test")},
        {QStringLiteral("actor_role"), QStringLiteral("ROLE_SHOP_ADMIN")},
        {QStringLiteral("source"), QStringLiteral("SHOP_APP")},
        {QStringLiteral("metadata"),
         QJsonObject{{QStringLiteral("source"), QStringLiteral("SHOP_APP")}}},
        {QStringLiteral("timestamp"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}};
    if (!before.isUndefined()) {
        event.insert(QStringLiteral("before"), before);
    }
    if (!after.isUndefined()) {
        event.insert(QStringLiteral("after"), after);
    }
    events.prepend(event);
}

void registerAuditRoutes(LocalRouter& router, LocalStore& store) {
    seedCollection(store, kTrail);
    placeAuditTrailUpTo(store, QDateTime::currentDateTimeUtc());
    sourceIntoMetadata(store);
    const QString base = QStringLiteral("/api/v3/audit/trail");

    router.on("GET", base, [&store](const LocalRequest& r) {
        const QString cursor = r.query.queryItemValue(QStringLiteral("cursor"), QUrl::FullyDecoded);
        // A missing or unreadable limit reads as 0 and is raised to 1.
        const int limit =
            std::clamp(r.query.queryItemValue(QStringLiteral("limit")).toInt(), 1, 500);
        // A cursor is the letter c and a position in the sorted list, as page writes it; without
        // the letter the list starts at the front. An event added between two requests shifts the
        // positions by one.
        const qsizetype start =
            cursor.startsWith(QLatin1Char('c')) ? cursor.mid(1).toLongLong() : 0;
        return LocalReply::envelope(page(newestFirst(store.collection(kTrail)), start, limit));
    });

    router.on("GET", base + QStringLiteral("/{type}/{id}"), [&store](const LocalRequest& r) {
        QJsonArray events;
        for (const QJsonValue& v : store.collection(kTrail)) {
            const QJsonObject e = v.toObject();
            if (e.value(QStringLiteral("resource_type")).toString() == r.params.value("type") &&
                e.value(QStringLiteral("resource_id")).toString() == r.params.value("id")) {
                events.append(e);
            }
        }
        // The limit exceeds the number of events, so everything fits on one page and the answer
        // has the list's shape with "hasMore" false.
        return LocalReply::envelope(page(events, 0, events.size() + 1));
    });
}
