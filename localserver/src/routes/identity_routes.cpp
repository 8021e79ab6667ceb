/*
 * Looks up, creates and edits the customer records in the store. Create and edit share the same
 * steps: the phone is reduced to its digits, checked against the other customers, and the body is
 * then copied over by applyFields, which decides what a client may change. Records leave through
 * customerJson, so the stored form and the reply may differ. Refusals are sent before anything is
 * added to or replaced in the collection.
 */
#include "routes/identity_routes.h"

#include <QDate>

#include "local_router.h"
#include "local_store.h"
#include "routes/route_support.h"

using namespace route_support;

namespace {

const QString kCustomers = QStringLiteral("customers");

// Walks the customers in stored order and returns a copy of the first match. The comparison is
// left to samePhone, so the number may be given in another form than the stored one.
std::optional<QJsonObject> byPhone(const LocalStore& store, const QString& written) {
    for (const QJsonValue& v : store.collection(kCustomers)) {
        const QJsonObject c = v.toObject();
        // A record without a phone code is taken to have "1".
        if (samePhone(written, c.value(QStringLiteral("phoneCode")).toString(QStringLiteral("1")),
                      c.value(QStringLiteral("phone")).toString())) {
            return c;
        }
    }
    return std::nullopt;
}

// Copies the customer fields of a create or edit body into a store record.
void applyFields(QJsonObject& record, const QJsonObject& body) {
    // Copies just these members, and just when the body has them: an edit may be partial, and an
    // "id" or "point" in the body is ignored.
    for (const char* key : {"firstName", "lastName", "email", "birthday", "avatar", "phoneCode",
                            "dateOfBirth", "monthOfBirth", "isAllowToReceiveSMS"}) {
        const QString k = QLatin1String(key);
        if (body.contains(k)) {
            record.insert(k, body.value(k));
        }
    }
    // The identity service keeps the birthday in the metadata as decimal texts.
    if (body.value(QStringLiteral("metadata")).isObject()) {
        QJsonObject metadata = record.value(QStringLiteral("metadata")).toObject();
        const QJsonObject given = body.value(QStringLiteral("metadata")).toObject();
        // Merges by key, so metadata the body does not mention stays. A month sent as the number 7
        // is stored as "7".
        for (auto it = given.begin(); it != given.end(); ++it) {
            metadata.insert(it.key(), it.value().isDouble()
                                          ? QJsonValue(QString::number(it.value().toInt()))
                                          : it.value());
        }
        record.insert(QStringLiteral("metadata"), metadata);
    }
    // The form sends the full name as the first name: no separate last name is kept.
    if (body.contains(QStringLiteral("firstName")) && !body.contains(QStringLiteral("lastName"))) {
        // Otherwise an edit to the first name "Ann Lee" would leave an older last name "Lee"
        // beside it.
        record.remove(QStringLiteral("lastName"));
    }
    // The body says "phoneNumber" but the record says "phone", the member byPhone reads. An empty
    // number clears the stored one.
    if (body.contains(QStringLiteral("phoneNumber"))) {
        record.insert(QStringLiteral("phone"),
                      phoneDigits(body.value(QStringLiteral("phoneNumber")).toString()));
    }
}

}  // namespace

void registerIdentityRoutes(LocalRouter& router, LocalStore& store) {
    const QString base = QStringLiteral("/identity/v3/identity/customers");

    router.on("GET", base + QStringLiteral("/phone/{phone}"), [&store](const LocalRequest& r) {
        const auto c = byPhone(store, r.params.value(QStringLiteral("phone")));
        // An unknown phone is a successful reply with null data, unlike the lookup by id, which
        // answers 404.
        return LocalReply::envelope(c ? QJsonValue(customerJson(*c)) : QJsonValue());
    });

    router.on("GET", base + QStringLiteral("/{id}"), [&store](const LocalRequest& r) {
        const auto c = recordBy(store, kCustomers, QStringLiteral("id"), r.params.value("id"));
        return c ? LocalReply::envelope(customerJson(*c))
                 : LocalReply::failure(404, QStringLiteral("Customer not found"));
    });

    router.on("POST", base, [&store](const LocalRequest& r) {
        const QJsonObject body = r.jsonObject();
        const QString phone = phoneDigits(body.value(QStringLiteral("phoneNumber")).toString());
        if (body.value(QStringLiteral("firstName")).toString().trimmed().isEmpty()) {
            return LocalReply::failure(422, QStringLiteral("The customer needs a first name"));
        }
        // Customers without a phone skip this test, so there can be several of them.
        if (!phone.isEmpty() && byPhone(store, phone)) {
            return LocalReply::failure(
                409, QStringLiteral("A customer with this phone number already exists"));
        }
        // Start values that a body cannot set, because applyFields does not copy these members.
        QJsonObject record{
            {QStringLiteral("id"), newId(store, QStringLiteral("cust"))},
            {QStringLiteral("point"), 0},
            {QStringLiteral("visitCount"), 0},
            {QStringLiteral("note"), QString()},
            {QStringLiteral("joinedDate"), QDate::currentDate().toString(Qt::ISODate)}};
        applyFields(record, body);
        store.collection(kCustomers).append(record);
        return LocalReply::envelope(customerJson(record));
    });

    router.on("PUT", base + QStringLiteral("/{id}"), [&store](const LocalRequest& r) {
        auto c = recordBy(store, kCustomers, QStringLiteral("id"), r.params.value("id"));
        if (!c) {
            return LocalReply::failure(404, QStringLiteral("Customer not found"));
        }
        const QJsonObject body = r.jsonObject();
        const QString phone = phoneDigits(body.value(QStringLiteral("phoneNumber")).toString());
        // The customer's own number is no conflict, hence the comparison of ids. An edit that
        // leaves out the phone skips the search.
        if (const auto other = phone.isEmpty() ? std::nullopt : byPhone(store, phone);
            other && other->value(QStringLiteral("id")) != c->value(QStringLiteral("id"))) {
            return LocalReply::failure(
                409, QStringLiteral("A customer with this phone number already exists"));
        }
        // This changes a copy; the upsert afterwards brings the edit into the store.
        applyFields(*c, body);
        upsertBy(store, kCustomers, QStringLiteral("id"), *c);
        return LocalReply::envelope(customerJson(*c));
    });
}
