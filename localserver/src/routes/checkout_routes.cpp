/*
 * Keeps the checkouts of appointment groups as JSON records in the store and answers the requests
 * that read, start and update them. A read looks for a stored record first, then makes one for a
 * booking whose status shows a checkout, and otherwise answers an unsaved draft. Starting and
 * updating also move the booking's status through markGroup, which writes the audit event. Closing
 * draws a ticket and settles the customer's points, and the stored "closedOnce" flag keeps the
 * points from being settled again after a reopen.
 */
#include "routes/checkout_routes.h"

#include <QDateTime>
#include <cmath>

#include "local_router.h"
#include "local_store.h"
#include "routes/audit_routes.h"
#include "routes/route_support.h"

using namespace route_support;

namespace {

const QString kCheckouts = QStringLiteral("checkouts");
const QString kAppointmentId = QStringLiteral("appointmentId");
const QString kStatus = QStringLiteral("status");

QString nowText() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

// The stored booking items of one appointment group.
QJsonArray groupItems(const LocalStore& store, const QString& groupId) {
    // Comes back empty when no booking carries the group id, so a caller has to check that before
    // it reads the first item.
    QJsonArray items;
    for (const QJsonValue& v : store.collection(QStringLiteral("appointments"))) {
        const QJsonObject item = v.toObject();
        if (item.value(kAppointmentId).toString() == groupId) {
            items.append(item);
        }
    }
    return items;
}

// Gives one checkout line per booking item, in the same order and under the item's own id. All
// three prices start at the booked product's cost with no discount, and a cost that is missing or
// not a number counts as 0.
QJsonArray linesOf(const QJsonArray& items) {
    QJsonArray lines;
    for (const QJsonValue& v : items) {
        const QJsonObject item = v.toObject();
        const QJsonObject meta = item.value(QStringLiteral("metadata")).toObject();
        const double price = meta.value(QStringLiteral("productCost")).toDouble();
        lines.append(QJsonObject{
            {QStringLiteral("id"), item.value(QStringLiteral("id"))},
            {QStringLiteral("name"), meta.value(QStringLiteral("productName"))},
            {QStringLiteral("productId"), meta.value(QStringLiteral("productId"))},
            {QStringLiteral("cost"), price},
            {QStringLiteral("finalPrice"), price},
            {QStringLiteral("modifiedPrice"), price},
            {QStringLiteral("discount"), 0.0},
            {QStringLiteral("staffId"), item.value(QStringLiteral("providerId"))},
            {QStringLiteral("staffName"), item.value(QStringLiteral("providerName"))},
        });
    }
    return lines;
}

// Adds up finalPrice alone; the discount member is not subtracted here.
double linesTotal(const QJsonArray& lines) {
    double sum = 0;
    for (const QJsonValue& v : lines) {
        sum += v.toObject().value(QStringLiteral("finalPrice")).toDouble();
    }
    return sum;
}

// The next ticket number of a shop.
qint64 nextTicket(LocalStore& store, const QString& shopId) {
    // The reference matters: the replace and append below must reach the store's own array, or the
    // same number would be given out again.
    QJsonArray& counters = store.collection(QStringLiteral("ticketCounters"));
    const qsizetype at = indexOf(counters, QStringLiteral("shopId"), shopId);
    // A shop without a counter starts from 0, so its first ticket is 1. With "last" at 41, the
    // call stores 42 and returns 42.
    QJsonObject counter =
        at >= 0 ? counters.at(at).toObject()
                : QJsonObject{{QStringLiteral("shopId"), shopId}, {QStringLiteral("last"), 0}};
    const qint64 next = counter.value(QStringLiteral("last")).toInteger() + 1;
    counter.insert(QStringLiteral("last"), next);
    // The counter read above is a copy, so it has to be put back into the array.
    if (at >= 0) {
        counters.replace(at, counter);
    } else {
        counters.append(counter);
    }
    return next;
}

// A seeded booking that was completed or is being checked out has its checkout already;
// it is made the first time it is asked for.
std::optional<QJsonObject> seededCheckout(LocalStore& store, const QString& shopId,
                                          const QString& groupId, const QJsonArray& items) {
    // The first item's status stands for the whole group. The list must not be empty, which
    // readCheckout checks before it calls.
    const QString status = items.first().toObject().value(kStatus).toString();
    // COMPLETED and CLOSE give a checkout in "close", CHECK_OUT gives one in "payment", and every
    // other status gives none, which leaves the caller to answer a draft.
    const bool closed = status == QStringLiteral("COMPLETED") || status == QStringLiteral("CLOSE");
    if (!closed && status != QStringLiteral("CHECK_OUT")) {
        return std::nullopt;
    }
    const QJsonArray lines = linesOf(items);
    const double total = linesTotal(lines);
    QJsonObject checkout{
        {QStringLiteral("id"), newId(store, QStringLiteral("checkout"))},
        {kAppointmentId, groupId},
        {QStringLiteral("customerId"),
         items.first().toObject().value(QStringLiteral("customerId"))},
        {QStringLiteral("productCheckouts"), lines},
        {kStatus, closed ? QStringLiteral("close") : QStringLiteral("payment")},
        {QStringLiteral("createDate"), nowText()},
        {QStringLiteral("lastModifiedDate"), nowText()},
        {QStringLiteral("paymentCheckouts"), QJsonArray{}},
    };
    // A closed booking gets the members a real close would leave, plus one cash payment over the
    // full total. With "closedOnce" set, reopening and closing it later does not settle points for
    // it.
    if (closed) {
        checkout.insert(QStringLiteral("subtotal"), total);
        checkout.insert(QStringLiteral("tip"), 0.0);
        checkout.insert(QStringLiteral("total"), total);
        // The number is drawn at the first read, so these tickets follow the order in which the
        // bookings are asked for, not the order of their appointments.
        checkout.insert(QStringLiteral("ticketNumber"), nextTicket(store, shopId));
        checkout.insert(QStringLiteral("closedOnce"), true);
        checkout.insert(QStringLiteral("paymentCheckouts"),
                        QJsonArray{QJsonObject{{QStringLiteral("id"), newId(store, "payment")},
                                               {QStringLiteral("type"), QStringLiteral("cash")},
                                               {QStringLiteral("amount"), total}}});
    }
    // Once stored, the record is found by recordBy at the next read, so no second id or ticket is
    // drawn for the group.
    store.collection(kCheckouts).append(checkout);
    return checkout;
}

// What the service answers: the record without the stand-in's own bookkeeping.
QJsonObject answerOf(QJsonObject checkout) {
    // The parameter is a copy, so the flag is dropped from the answer only and stays in the stored
    // record.
    checkout.remove(QStringLiteral("closedOnce"));
    return checkout;
}

// At a checkout's first close the customer pays the redeemed points and earns points by
// the shop's rule over the parts paid; the close is the customer's last visit.
void settlePoints(LocalStore& store, const QString& shopId, const QJsonObject& checkout) {
    // A checkout whose customer is not in the store settles nothing, and the close itself still
    // goes through.
    const QString customerId = checkout.value(QStringLiteral("customerId")).toString();
    auto customer = recordBy(store, QStringLiteral("customers"), QStringLiteral("id"), customerId);
    if (!customer) {
        return;
    }
    const QJsonObject settings =
        recordBy(store, QStringLiteral("settings"), QStringLiteral("shopId"), shopId)
            .value_or(QJsonObject{});
    const QJsonObject rule = settings.value(QStringLiteral("points")).toObject();
    // Without settings or a points rule, both ratios are 1, which earns one point per unit of
    // money paid.
    const double cashRatio = rule.value(QStringLiteral("cashRatio")).toDouble(1.0);
    const double cardRatio = rule.value(QStringLiteral("cardRatio")).toDouble(1.0);
    double earned = 0;
    for (const QJsonValue& v : checkout.value(QStringLiteral("paymentCheckouts")).toArray()) {
        const QJsonObject part = v.toObject();
        const double amount = part.value(QStringLiteral("amount")).toDouble();
        // Every payment type other than "card" earns at the cash ratio.
        earned += amount * (part.value(QStringLiteral("type")).toString() == QStringLiteral("card")
                                ? cardRatio
                                : cashRatio);
    }
    const qint64 redeemed = checkout.value(QStringLiteral("pointToReward")).toInteger();
    // The fraction is cut from the sum, not from each part. Paying 45.50 in cash at ratio 1 and 20
    // by card at 0.5 earns 55.5, so 55 points; a balance of 100 with 30 redeemed becomes 125. A
    // result below zero is stored as 0.
    const qint64 balance =
        std::max<qint64>(0, customer->value(QStringLiteral("point")).toInteger() - redeemed +
                                static_cast<qint64>(std::floor(earned)));
    customer->insert(QStringLiteral("point"), balance);
    customer->insert(QStringLiteral("lastVisited"), nowText());
    upsertBy(store, QStringLiteral("customers"), QStringLiteral("id"), *customer);
}

// Sets the booking's status; a change is recorded in the audit trail as the platform
// records every status change.
void markGroup(LocalStore& store, const QString& groupId, const QString& status) {
    // Every item of the group takes the new status, but at most one audit event is written, with
    // the first item's earlier status as the old value. An unknown group changes nothing and
    // records nothing.
    QJsonArray& appointments = store.collection(QStringLiteral("appointments"));
    QString was;
    bool found = false;
    for (qsizetype i = 0; i < appointments.size(); ++i) {
        QJsonObject apt = appointments.at(i).toObject();
        if (apt.value(kAppointmentId).toString() == groupId) {
            // The old status has to be read before the insert below overwrites it.
            if (!found) {
                was = apt.value(kStatus).toString();
                found = true;
            }
            apt.insert(kStatus, status);
            appointments.replace(i, apt);
        }
    }
    if (found && was != status) {
        appendAuditEvent(store, QStringLiteral("UPDATE_APPOINTMENT_STATUS"), groupId,
                         QJsonObject{{kStatus, was}}, QJsonObject{{kStatus, status}});
    }
}

LocalReply readCheckout(LocalStore& store, const LocalRequest& r) {
    const QString groupId = r.params.value(kAppointmentId);
    // A stored record wins over anything derived from the booking, since it may hold changed lines
    // and payments.
    if (auto stored = recordBy(store, kCheckouts, kAppointmentId, groupId)) {
        return LocalReply::envelope(answerOf(*stored));
    }
    const QJsonArray items = groupItems(store, groupId);
    if (items.isEmpty()) {
        // A group without bookings is answered with a null value, not with an error.
        return LocalReply::envelope(QJsonValue());
    }
    // This read can write: it may store a new checkout and use up a ticket number of the shop.
    if (auto seeded = seededCheckout(store, tenantId(r, store), groupId, items)) {
        return LocalReply::envelope(answerOf(*seeded));
    }
    // Never started: a draft from the booking's items, without an id.
    return LocalReply::envelope(QJsonObject{
        {kAppointmentId, groupId},
        {QStringLiteral("customerId"),
         items.first().toObject().value(QStringLiteral("customerId"))},
        {QStringLiteral("productCheckouts"), linesOf(items)},
        {kStatus, QStringLiteral("new")},
    });
}

LocalReply startCheckout(LocalStore& store, const LocalRequest& r) {
    // The request body itself becomes the record; the id and both dates are then set here, over
    // any values the client sent.
    QJsonObject checkout = r.jsonObject();
    const QString groupId = checkout.value(kAppointmentId).toString();
    if (groupId.isEmpty()) {
        return LocalReply::failure(422, QStringLiteral("appointmentId is needed"));
    }
    // One checkout per group. A record that an earlier read made for a CHECK_OUT booking counts
    // too.
    if (auto stored = recordBy(store, kCheckouts, kAppointmentId, groupId)) {
        return LocalReply::failure(409, QStringLiteral("The checkout was started already"));
    }
    checkout.insert(QStringLiteral("id"), newId(store, QStringLiteral("checkout")));
    checkout.insert(QStringLiteral("createDate"), nowText());
    checkout.insert(QStringLiteral("lastModifiedDate"), nowText());
    if (!checkout.contains(kStatus)) {
        checkout.insert(kStatus, QStringLiteral("open"));
    }
    store.collection(kCheckouts).append(checkout);
    markGroup(store, groupId, QStringLiteral("CHECK_OUT"));
    // The service answers with the appointment record of the new checkout.
    return LocalReply::envelope(
        QJsonObject{{QStringLiteral("id"), checkout.value(QStringLiteral("id"))},
                    {kAppointmentId, groupId},
                    {QStringLiteral("customerId"), checkout.value(QStringLiteral("customerId"))},
                    {kStatus, QStringLiteral("CHECK_OUT")}});
}

LocalReply updateCheckout(LocalStore& store, const LocalRequest& r) {
    // The path names the checkout's own id here, not the appointment's. A draft has no id, so it
    // must be started before it can be updated.
    auto checkout = recordBy(store, kCheckouts, QStringLiteral("id"),
                             r.params.value(QStringLiteral("checkoutId")));
    if (!checkout) {
        return LocalReply::failure(404, QStringLiteral("Checkout not found"));
    }
    const QJsonObject body = r.jsonObject();
    const QString current = checkout->value(kStatus).toString();
    // A body without a status keeps the current one, so lines or payments can be changed without a
    // status move.
    const QString wanted = body.value(kStatus).toString(current);
    const bool closed = current.contains(QStringLiteral("close"));
    // Nothing from the body is merged in this case. A body without a status sent to a closed
    // checkout ends here too.
    if (closed && wanted.contains(QStringLiteral("close"))) {
        return LocalReply::envelope(answerOf(*checkout));  // closed once: the same ticket
    }
    // A closed checkout can only be reopened; asking for "payment", for example, gets the 409.
    if (closed && !wanted.contains(QStringLiteral("open"))) {
        return LocalReply::failure(409, QStringLiteral("The checkout is closed"));
    }
    // Each member sent replaces the stored one whole, so a list such as productCheckouts must
    // arrive complete. The three members skipped here are kept by the server and cannot be set by
    // an update.
    for (auto it = body.begin(); it != body.end(); ++it) {
        if (it.key() != QStringLiteral("id") && it.key() != QStringLiteral("ticketNumber") &&
            it.key() != QStringLiteral("closedOnce")) {
            checkout->insert(it.key(), it.value());
        }
    }
    checkout->insert(QStringLiteral("lastModifiedDate"), nowText());
    const QString groupId = checkout->value(kAppointmentId).toString();
    // This runs after the merge so that settlePoints sees the payments sent along with the closing
    // request.
    if (wanted.contains(QStringLiteral("close"))) {
        const QString shopId = tenantId(r, store);
        // A reopened checkout still has its number and closes again under the same ticket.
        if (!checkout->contains(QStringLiteral("ticketNumber"))) {
            checkout->insert(QStringLiteral("ticketNumber"), nextTicket(store, shopId));
        }
        // The flag outlives a reopen, so a second close neither takes the redeemed points nor adds
        // earned ones again.
        if (!checkout->value(QStringLiteral("closedOnce")).toBool()) {
            checkout->insert(QStringLiteral("closedOnce"), true);
            settlePoints(store, shopId, *checkout);
        }
        markGroup(store, groupId, QStringLiteral("COMPLETED"));
    } else if (wanted.contains(QStringLiteral("open"))) {
        markGroup(store, groupId, QStringLiteral("CHECK_OUT"));
    }
    // All changes so far were made to a copy; this stores them. A move to "payment" arrives here
    // with the booking's status untouched.
    upsertBy(store, kCheckouts, QStringLiteral("id"), *checkout);
    return LocalReply::envelope(answerOf(*checkout));
}

}  // namespace

// The handlers hold the store by reference, so it must outlive the router. GET and PUT share one
// path shape, but its last part is a group id for GET and a checkout id for PUT.
void registerCheckoutRoutes(LocalRouter& router, LocalStore& store) {
    router.on("GET", QStringLiteral("/services/checkout/v3/{appointmentId}"),
              [&store](const LocalRequest& r) { return readCheckout(store, r); });
    router.on("POST", QStringLiteral("/services/checkout/v3"),
              [&store](const LocalRequest& r) { return startCheckout(store, r); });
    router.on("PUT", QStringLiteral("/services/checkout/v3/{checkoutId}"),
              [&store](const LocalRequest& r) { return updateCheckout(store, r); });
}
