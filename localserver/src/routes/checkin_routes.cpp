/*
 * Serves the check-in side of the appointments: a search by time range, the check-in itself and a
 * status change for several appointments at once. A check-in first makes sure of the customer,
 * then has createBooking make the booking, and after a success calls countVisit to update the
 * customer and their points. The status route changes the "appointments" collection directly.
 */
#include "routes/checkin_routes.h"

#include <QJsonArray>
#include <QJsonObject>

#include "local_router.h"
#include "local_store.h"
#include "routes/appointment_book.h"
#include "routes/route_support.h"
#include "routes/scheduling_support.h"

using namespace route_support;

namespace {

const QString kBase = QStringLiteral("/scheduling/v3/scheduling/appointments");
const QString kCustomers = QStringLiteral("customers");

QString text(const QJsonObject& o, const char* key) {
    return o.value(QLatin1String(key)).toString();
}

// The visit of a check-in: the customer's last visit and count, and the shop's check-in
// points with a history entry when the shop adds them.
void countVisit(LocalStore& store, const QString& customerId, const QString& shopId) {
    // This is a copy of the record. The changes below gather in it and reach the store with the
    // upsertBy at the end.
    auto customer = recordBy(store, kCustomers, QStringLiteral("id"), customerId);
    if (!customer) {
        return;
    }
    const QString now = scheduling::utcText(QDateTime::currentDateTimeUtc());
    customer->insert(QStringLiteral("lastVisited"), now);
    customer->insert(QStringLiteral("visitCount"),
                     customer->value(QStringLiteral("visitCount")).toInt() + 1);
    const auto shop = shopById(store, shopId);
    // An unknown shop gives empty metadata, so the visit is still counted but no points are added.
    const QJsonObject metadata =
        shop ? shop->value(QStringLiteral("metadata")).toObject() : QJsonObject();
    const int points = metadata.value(QStringLiteral("checkinPoint")).toInt();
    // Points need both the shop's switch and a positive amount. With 20 points and a
    // "checkinPoint" of 5 the customer ends at 25, and the history entry holds the amount added,
    // as the text "5", not the new total.
    if (metadata.value(QStringLiteral("isAddPointWhenCheckin")).toBool() && points > 0) {
        customer->insert(QStringLiteral("point"),
                         customer->value(QStringLiteral("point")).toInt() + points);
        store.collection(QStringLiteral("pointHistory"))
            .append(QJsonObject{{QStringLiteral("customer_id"), customerId},
                                {QStringLiteral("tenant_id"), shopId},
                                {QStringLiteral("type"), QStringLiteral("EARN")},
                                {QStringLiteral("message"), QStringLiteral("Check-in points")},
                                {QStringLiteral("value"), QString::number(points)},
                                {QStringLiteral("create_by"), QStringLiteral("CHECKIN_SITE")},
                                {QStringLiteral("timestamp"), now}});
    }
    upsertBy(store, kCustomers, QStringLiteral("id"), *customer);
}

}  // namespace

void registerCheckinRoutes(LocalRouter& router, LocalStore& store) {
    router.on("POST", kBase + QStringLiteral("/search"), [&store](const LocalRequest& r) {
        const QJsonObject body = r.jsonObject();
        const auto from = scheduling::instant(body.value(QStringLiteral("fromDate")));
        const auto to = scheduling::instant(body.value(QStringLiteral("toDate")));
        if (!from || !to) {
            return scheduling::refuse(400, QStringLiteral("fromDate and toDate are required"));
        }
        AppointmentBook book(store);
        return LocalReply::envelope(book.mainViews([&](const QJsonObject& item) {
            // Both ends of the range count, so an item starting exactly at "toDate" is found.
            // Items without a readable start and blocked ones are left out.
            const auto s = book.start(item);
            return s && *from <= *s && *s <= *to && !AppointmentBook::isBlocked(item);
        }));
    });

    router.on("POST", kBase + QStringLiteral("/check-in"), [&store](const LocalRequest& r) {
        const QJsonObject body = r.jsonObject();
        const QString customerId = text(body, "customerId");
        // The customer is checked before the booking is made, so a refused check-in leaves no
        // booking behind.
        if (customerId.isEmpty() ||
            !recordBy(store, kCustomers, QStringLiteral("id"), customerId)) {
            return scheduling::refuse(400, QStringLiteral("A known customer is required"));
        }
        LocalReply reply = createBooking(store, body, QStringLiteral("WAITING"),
                                         QStringLiteral("At least one product is required"));
        // A booking that was not accepted must not count as a visit or earn points, so its reply
        // goes back unchanged.
        if (reply.status == 200) {
            countVisit(store, customerId, tenantId(r, store));
        }
        return reply;
    });

    router.on("PUT", kBase + QStringLiteral("/check-in-status"), [&store](const LocalRequest& r) {
        const QJsonObject body = r.jsonObject();
        // Upper-cased to match the form of statuses such as "WAITING".
        const QString status = text(body, "status").toUpper();
        QJsonArray& all = store.collection(QStringLiteral("appointments"));
        QJsonArray changed;
        for (const QJsonValue& id : body.value(QStringLiteral("appointmentItemIds")).toArray()) {
            const qsizetype at = scheduling::indexOf(all, id.toString());
            // Unknown ids are skipped without failing the request, and the answer lists the ids
            // that were changed. For a, x and b with x unknown it holds a and b.
            if (at < 0) {
                continue;
            }
            QJsonObject item = all.at(at).toObject();
            item.insert(QStringLiteral("status"), status);
            all.replace(at, item);
            changed.append(id);
        }
        return LocalReply::envelope(changed);
    });
}
