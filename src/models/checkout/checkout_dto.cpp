/*
 * Converts a checkout between JSON and its record, and makes changed copies of it. Reading goes
 * field by field through json_read, where an absent key and null both leave a field unset; writing
 * leaves unset fields out, so null is not sent back. Amounts are taken as given in both
 * directions: the totals are neither computed nor checked here.
 */
#include "models/checkout/checkout_dto.h"

#include <QJsonArray>

#include "models/base/json_reader.h"

namespace {

// Shifts to UTC before formatting, since the "Z" is fixed text and says nothing about the value's
// own zone.
QString utcText(const QDateTime& value) {
    return value.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}

// An unset list leaves the key out, while an empty one is written as [], so the two stay distinct
// after a round trip.
template <typename T>
void putList(QJsonObject& o, const QString& key, const std::optional<QList<T>>& items) {
    if (!items) {
        return;
    }
    QJsonArray out;
    for (const T& item : *items) {
        out.append(item.toJson());
    }
    o.insert(key, out);
}

void putDate(QJsonObject& o, const QString& key, const std::optional<QDateTime>& v) {
    if (v) {
        o.insert(key, utcText(*v));
    }
}

// Money is held in cents but written in dollars: 1250 cents goes out as 12.5.
void putMoney(QJsonObject& o, const QString& key, const std::optional<Money>& v) {
    if (v) {
        o.insert(key, v->toJson());
    }
}

// Presence decides, not the content: a given 0 or empty list replaces the field, and none can't
// clear it.
template <typename T>
void replaceIfGiven(std::optional<T>& field, const std::optional<T>& given) {
    if (given) {
        field = given;
    }
}

}  // namespace

// A JsonTypeError from any field or nested record leaves this function, so the caller never gets a
// half-read checkout.
CheckoutDTO CheckoutDTO::fromJson(const QJsonObject& json) {
    CheckoutDTO out;
    out.appointmentId = json_read::text(json, QStringLiteral("appointmentId"));
    out.customerId = json_read::text(json, QStringLiteral("customerId"));
    out.productCheckouts = json_read::list<ProductCheckoutDTO>(
        json, QStringLiteral("productCheckouts"), &ProductCheckoutDTO::fromJson);
    out.status = json_read::text(json, QStringLiteral("status"));
    out.paymentCheckouts = json_read::list<PaymentCheckoutDTO>(
        json, QStringLiteral("paymentCheckouts"), &PaymentCheckoutDTO::fromJson);
    out.id = json_read::text(json, QStringLiteral("id"));
    out.lastModifiedDate = json_read::dateTime(json, QStringLiteral("lastModifiedDate"));
    out.createDate = json_read::dateTime(json, QStringLiteral("createDate"));
    out.tip = json_read::money(json, QStringLiteral("tip"));
    out.subtotal = json_read::money(json, QStringLiteral("subtotal"));
    out.total = json_read::money(json, QStringLiteral("total"));
    out.ticketNumber = json_read::integer(json, QStringLiteral("ticketNumber"));
    out.pointToReward = json_read::integer(json, QStringLiteral("pointToReward"));
    return out;
}

QJsonObject CheckoutDTO::toJson() const {
    QJsonObject out;
    json_write::putIfSet(out, QStringLiteral("appointmentId"), appointmentId);
    json_write::putIfSet(out, QStringLiteral("customerId"), customerId);
    putList(out, QStringLiteral("productCheckouts"), productCheckouts);
    json_write::putIfSet(out, QStringLiteral("status"), status);
    putList(out, QStringLiteral("paymentCheckouts"), paymentCheckouts);
    json_write::putIfSet(out, QStringLiteral("id"), id);
    putDate(out, QStringLiteral("lastModifiedDate"), lastModifiedDate);
    putDate(out, QStringLiteral("createDate"), createDate);
    putMoney(out, QStringLiteral("tip"), tip);
    putMoney(out, QStringLiteral("subtotal"), subtotal);
    putMoney(out, QStringLiteral("total"), total);
    json_write::putIfSet(out, QStringLiteral("ticketNumber"), ticketNumber);
    json_write::putIfSet(out, QStringLiteral("pointToReward"), pointToReward);
    return out;
}

// Starts from a full copy, so members without an entry in Changes carry over. Related amounts
// don't follow each other: changing a tip from 200 to 500 cents keeps the old total unless the
// caller gives a new one too.
CheckoutDTO CheckoutDTO::copyWith(const Changes& changes) const {
    CheckoutDTO out = *this;
    replaceIfGiven(out.id, changes.id);
    replaceIfGiven(out.paymentCheckouts, changes.paymentCheckouts);
    replaceIfGiven(out.pointToReward, changes.pointToReward);
    replaceIfGiven(out.productCheckouts, changes.productCheckouts);
    replaceIfGiven(out.status, changes.status);
    replaceIfGiven(out.subtotal, changes.subtotal);
    replaceIfGiven(out.ticketNumber, changes.ticketNumber);
    replaceIfGiven(out.tip, changes.tip);
    replaceIfGiven(out.total, changes.total);
    return out;
}
