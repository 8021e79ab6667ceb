/*
 * Serves shop records, registration, passcode and credit checks, customers' notes and points, and
 * the point-of-sale calls from the JSON collections of the local store. Registration first fills
 * gaps in the demo shop, then adds the handlers. A handler typically looks up a record, answers
 * with a failure if it is not there, changes its own copy and writes that back with saveShop or
 * upsertBy. The session account's "shopIds" list links the parts: it decides which shops are
 * listed and reached, and registering a shop extends it.
 */
#include "routes/tenant_routes.h"

#include <QDateTime>

#include "local_router.h"
#include "local_store.h"
#include "routes/route_support.h"

using namespace route_support;

namespace {

const QString kAccounts = QStringLiteral("accounts");
const QString kCustomers = QStringLiteral("customers");

// Resolves the account's "shopIds" in their stored order. An id with no shop record is left out,
// so the result can be shorter than the list.
QJsonArray shopsOf(const LocalStore& store, const QJsonObject& account) {
    QJsonArray out;
    for (const QJsonValue& id : account.value(QStringLiteral("shopIds")).toArray()) {
        if (const auto shop = shopById(store, id.toString())) {
            out.append(*shop);
        }
    }
    return out;
}

// Copies the body's keys over the shop's; "metadata" is merged key by key, so that each
// settings screen sends only its own keys.
QJsonObject merged(QJsonObject shop, const QJsonObject& body) {
    // A QJsonObject iterates in key order, so "metadata" is handled before "photos": when a body
    // carries both, the top-level album overwrites the one inside its metadata.
    for (auto it = body.begin(); it != body.end(); ++it) {
        if (it.key() == QStringLiteral("id")) {
            continue;
        }
        if (it.key() == QStringLiteral("metadata") && it.value().isObject()) {
            // The merge goes one level deep. A body with only {"metadata": {"bookingHours":
            // [...]}} leaves the other settings alone but replaces the whole bookingHours list.
            QJsonObject metadata = shop.value(QStringLiteral("metadata")).toObject();
            const QJsonObject changes = it.value().toObject();
            for (auto m = changes.begin(); m != changes.end(); ++m) {
                metadata.insert(m.key(), m.value());
                // The booking settings send the Anyone-lanes switch under another name
                // than the shop record reads it.
                if (m.key() == QStringLiteral("bookingEnableAnyoneColumn")) {
                    // Keys come in order, so if a body also sends "isEnableAnyoneColumns" itself,
                    // that value is handled later and wins over this copy.
                    metadata.insert(QStringLiteral("isEnableAnyoneColumns"), m.value());
                }
            }
            shop.insert(QStringLiteral("metadata"), metadata);
        } else if (it.key() == QStringLiteral("photos")) {
            // The business details send the album at the top; the shop keeps it in its settings.
            QJsonObject metadata = shop.value(QStringLiteral("metadata")).toObject();
            // Starts from the metadata already in the shop, including changes merged earlier in
            // this loop, so adding the album does not drop other settings.
            metadata.insert(QStringLiteral("photos"), it.value());
            shop.insert(QStringLiteral("metadata"), metadata);
        } else {
            shop.insert(it.key(), it.value());
        }
    }
    return shop;
}

// Builds the visit record from a customer under the names used in the answer: "visitCount" becomes
// "totalVisit" and "point" becomes "points". Missing counts read as 0 and a missing SMS consent as
// true. The values passed through unconverted, such as "lastVisited", are left out of the answer
// when the customer lacks them, because inserting an undefined value adds no key.
QJsonObject visitOf(const QJsonObject& customer) {
    return QJsonObject{
        {QStringLiteral("lastVisited"), customer.value(QStringLiteral("lastVisited"))},
        {QStringLiteral("totalVisit"), customer.value(QStringLiteral("visitCount")).toInt()},
        {QStringLiteral("frequency"), customer.value(QStringLiteral("frequency"))},
        {QStringLiteral("isAllowToReceiveSMS"),
         customer.value(QStringLiteral("isAllowToReceiveSMS")).toBool(true)},
        {QStringLiteral("joinedDate"), customer.value(QStringLiteral("joinedDate"))},
        {QStringLiteral("points"), customer.value(QStringLiteral("point")).toInt()},
        {QStringLiteral("note"), customer.value(QStringLiteral("note")).toString()}};
}

// A signed-in account reaches only its own shops; a request without a known session only
// the demo shop.
bool reachesShop(const LocalStore& store, const LocalRequest& r, const QString& shopId) {
    // Once a session is known, its list alone decides: an account with no shops reaches none, and
    // the demo shop is not a fallback for it.
    if (const auto account = sessionAccount(store, r)) {
        return account->value(QStringLiteral("shopIds")).toArray().contains(shopId);
    }
    return store.shop().value(QStringLiteral("id")).toString() == shopId;
}

LocalReply notYourShop() {
    return LocalReply::failure(403, QStringLiteral("You do not have access to this shop"));
}

LocalReply unknownShop() {
    return LocalReply::failure(404, QStringLiteral("Shop not found"));
}

LocalReply unknownCustomer() {
    return LocalReply::failure(404, QStringLiteral("Customer not found"));
}

}  // namespace

void registerTenantRoutes(LocalRouter& router, LocalStore& store) {
    // The demo shop's passcode (revealing hidden customer details) and text-message credits.
    seedCollection(store, QStringLiteral("shops"));
    // The defaults go in only where the key is absent, so a passcode or credit already on the
    // record is kept.
    if (!store.shop().contains(QStringLiteral("passcode"))) {
        store.shop().insert(QStringLiteral("passcode"), QStringLiteral("2468"));
    }
    if (!store.shop().contains(QStringLiteral("credit"))) {
        store.shop().insert(QStringLiteral("credit"), 250);
    }

    router.on("GET", QStringLiteral("/v3/tenant/shop-users/my-shops"),
              [&store](const LocalRequest& r) {
                  const auto account = sessionAccount(store, r);
                  // There is no demo-shop fallback here as in reachesShop: without a session there
                  // is no account whose shops could be listed.
                  if (!account) {
                      return LocalReply::failure(401, QStringLiteral("Unauthorized"));
                  }
                  return LocalReply::envelope(shopsOf(store, *account));
              });

    router.on("GET", QStringLiteral("/v3/tenant/shop-users/{userId}/shops"),
              [&store](const LocalRequest& r) {
                  // Only the signed-in account's own list.
                  const auto me = sessionAccount(store, r);
                  if (!me) {
                      return LocalReply::failure(401, QStringLiteral("Unauthorized"));
                  }
                  // The user id in the path has to match the session's account; another user's id
                  // gives 403, while a request without a session has already been given 401.
                  if (me->value(QStringLiteral("id")).toString() != r.params.value("userId")) {
                      return LocalReply::failure(403, QStringLiteral("Not your shop list"));
                  }
                  return LocalReply::envelope(shopsOf(store, *me));
              });

    // The signed-in staff member's own record: "?shop_id=&user_id=&role=ROLE_PROVIDER".
    router.on("GET", QStringLiteral("/v3/tenant/shop-users"), [&store](const LocalRequest& r) {
        const QString userId =
            r.query.queryItemValue(QStringLiteral("user_id"), QUrl::FullyDecoded);
        QJsonArray out;
        for (const QJsonValue& v : store.collection(QStringLiteral("staff"))) {
            const QJsonObject staff = v.toObject();
            // The id may match either "userId" or "id". The empty check comes first because a
            // staff record lacking one of these fields reads as empty text and would otherwise
            // match a request without user_id.
            if (!userId.isEmpty() && (staff.value(QStringLiteral("userId")).toString() == userId ||
                                      staff.value(QStringLiteral("id")).toString() == userId)) {
                out.append(staff);
            }
        }
        return LocalReply::envelope(out);
    });

    router.on("GET", QStringLiteral("/v3/tenant/shops/{shopId}"), [&store](const LocalRequest& r) {
        const QString shopId = r.params.value(QStringLiteral("shopId"));
        const auto shop = shopById(store, shopId);
        // Existence is tested before access, so an unknown id gives 404 and an existing shop
        // outside the account's list gives 403.
        if (!shop) {
            return unknownShop();
        }
        return reachesShop(store, r, shopId) ? LocalReply::envelope(*shop) : notYourShop();
    });

    router.on("PUT", QStringLiteral("/v3/tenant/shops/{shopId}"), [&store](const LocalRequest& r) {
        const QString shopId = r.params.value(QStringLiteral("shopId"));
        const auto shop = shopById(store, shopId);
        if (!shop) {
            return unknownShop();
        }
        // Access has to be settled before merged and saveShop run, since the save takes effect at
        // once.
        if (!reachesShop(store, r, shopId)) {
            return notYourShop();
        }
        // The update is partial: {"name": "X"} changes the name and keeps the rest. merged skips
        // "id", so the save lands on the record that was looked up.
        const QJsonObject updated = merged(*shop, r.jsonObject());
        saveShop(store, updated);
        return LocalReply::envelope(updated);
    });

    router.on("POST", QStringLiteral("/v3/tenant/register"), [&store](const LocalRequest& r) {
        const QJsonObject body = r.jsonObject();
        const QString name = body.value(QStringLiteral("name")).toString().trimmed();
        // The name is trimmed first, so one made of spaces is refused as well, before an id is
        // drawn or anything is stored.
        if (name.isEmpty()) {
            return LocalReply::failure(422, QStringLiteral("The shop needs a name"));
        }
        const QString shopId = newId(store, QStringLiteral("shop"));
        // A new shop opens 9 to 19 every day and keeps a staff list of its own.
        QJsonArray week;
        for (int day = 1; day <= 7; ++day) {
            week.append(QJsonObject{{QStringLiteral("day"), day},
                                    {QStringLiteral("startHour"), 9},
                                    {QStringLiteral("startMinute"), 0},
                                    {QStringLiteral("endHour"), 19},
                                    {QStringLiteral("endMinute"), 0},
                                    {QStringLiteral("enabled"), true}});
        }
        // The name is stored trimmed. If the body has no "email", the value is undefined and the
        // record gets no such key.
        saveShop(store, QJsonObject{{QStringLiteral("id"), shopId},
                                    {QStringLiteral("name"), name},
                                    {QStringLiteral("email"), body.value(QStringLiteral("email"))},
                                    {QStringLiteral("phoneCode"), QStringLiteral("1")},
                                    {QStringLiteral("ownStaff"), true},
                                    {QStringLiteral("metadata"),
                                     QJsonObject{{QStringLiteral("bookingHours"), week}}}});
        // Adds the new shop to the account's list and writes the account back; without this,
        // reachesShop would refuse the shop to the account that registered it. With no session the
        // step is skipped.
        if (auto account = sessionAccount(store, r)) {
            QJsonArray shops = account->value(QStringLiteral("shopIds")).toArray();
            shops.append(shopId);
            account->insert(QStringLiteral("shopIds"), shops);
            upsertBy(store, kAccounts, QStringLiteral("id"), *account);
        }
        // The answer echoes the body, not the stored record. The new id is inserted last, under
        // both names, so it replaces an "id" or "shopId" the client sent.
        QJsonObject answer = body;
        answer.insert(QStringLiteral("id"), shopId);
        answer.insert(QStringLiteral("shopId"), shopId);
        return LocalReply::envelope(answer);
    });

    router.on(
        "GET", QStringLiteral("/v3/tenant/shop/check-passcode"), [&store](const LocalRequest& r) {
            const auto shop = shopById(store, tenantId(r, store));
            const QString passcode =
                r.query.queryItemValue(QStringLiteral("passcode"), QUrl::FullyDecoded);
            // The order matters: the shop is tested before it is read, and an empty passcode is
            // rejected before the comparison, because a shop without a passcode reads as empty
            // text and would equal it.
            const bool accepted = shop && !passcode.isEmpty() &&
                                  shop->value(QStringLiteral("passcode")).toString() == passcode;
            if (!accepted) {
                // A wrong passcode, an empty one and an unknown shop get the same answer:
                // "statusCode" stays 200 and "success" false carries the result.
                return LocalReply::json(QJsonObject{
                    {QStringLiteral("statusCode"), 200},
                    {QStringLiteral("success"), false},
                    {QStringLiteral("message"), QStringLiteral("Passcode is incorrect")}});
            }
            return LocalReply::envelope(true);
        });

    router.on("GET", QStringLiteral("/v3/tenant/shops/{shopId}/credit"),
              [&store](const LocalRequest& r) {
                  const auto shop = shopById(store, r.params.value(QStringLiteral("shopId")));
                  // A shop without a "credit" value answers 0, so 404 is left to mean that the
                  // shop itself was not found.
                  return shop ? LocalReply::envelope(shop->value(QStringLiteral("credit")).toInt())
                              : unknownShop();
              });

    const QString customerPath =
        QStringLiteral("/v3/tenant/shop-users/{shopId}/customers/{customerId}");
    router.on("GET", customerPath + QStringLiteral("/metadata"), [&store](const LocalRequest& r) {
        const auto c =
            recordBy(store, kCustomers, QStringLiteral("id"), r.params.value("customerId"));
        return c ? LocalReply::envelope(visitOf(*c)) : unknownCustomer();
    });

    router.on("PUT", customerPath + QStringLiteral("/metadata"), [&store](const LocalRequest& r) {
        auto c = recordBy(store, kCustomers, QStringLiteral("id"), r.params.value("customerId"));
        if (!c) {
            return unknownCustomer();
        }
        const QJsonValue note = r.jsonObject().value(QStringLiteral("note"));
        // A missing note, or one that is not text, reads as empty text and so clears the stored
        // note.
        c->insert(QStringLiteral("note"), note.toString().trimmed());
        upsertBy(store, kCustomers, QStringLiteral("id"), *c);
        return LocalReply::envelope(visitOf(*c));
    });

    // Points added, or redeemed with a negative amount; never below zero. Each change is kept
    // as a points-history entry.
    router.on("PUT", customerPath + QStringLiteral("/points"), [&store](const LocalRequest& r) {
        auto c = recordBy(store, kCustomers, QStringLiteral("id"), r.params.value("customerId"));
        if (!c) {
            return unknownCustomer();
        }
        const QJsonValue amount = r.jsonObject().value(QStringLiteral("amount"));
        if (!amount.isDouble()) {
            return LocalReply::failure(422, QStringLiteral("amount must be a number"));
        }
        // The cast drops the fraction towards zero: 2.9 adds 2 and -2.9 takes 2.
        const int change = static_cast<int>(amount.toDouble());
        const int balance = c->value(QStringLiteral("point")).toInt() + change;
        // Refused before anything is written, so neither balance nor history changes. With 30
        // points, an amount of -50 gives -20 and is refused, while -20 leaves 10.
        if (balance < 0) {
            return LocalReply::failure(409, QStringLiteral("Not enough points"));
        }
        c->insert(QStringLiteral("point"), balance);
        upsertBy(store, kCustomers, QStringLiteral("id"), *c);
        // The entry keeps the signed change as text, so redeeming 20 is stored as "-20" with type
        // REDEEM. A change of 0 counts as EARN.
        store.collection(QStringLiteral("pointHistory"))
            .append(QJsonObject{
                {QStringLiteral("customer_id"), c->value(QStringLiteral("id"))},
                {QStringLiteral("tenant_id"), r.params.value(QStringLiteral("shopId"))},
                {QStringLiteral("type"),
                 change < 0 ? QStringLiteral("REDEEM") : QStringLiteral("EARN")},
                {QStringLiteral("message"), QStringLiteral("Points updated at the shop")},
                {QStringLiteral("value"), QString::number(change)},
                {QStringLiteral("create_by"), QStringLiteral("SHOP_APP")},
                {QStringLiteral("timestamp"),
                 QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}});
        return LocalReply::envelope(QJsonObject{{QStringLiteral("points"), balance}});
    });

    router.on("GET", QStringLiteral("/api/v3/tenant/verify-pos-sync"),
              [&store](const LocalRequest& r) {
                  // An unknown shop and a shop without the "hasPosConfig" flag both answer false;
                  // this route does not give 404.
                  const auto shop = shopById(store, tenantId(r, store));
                  return LocalReply::envelope(
                      QJsonObject{{QStringLiteral("hasPosConfig"),
                                   shop && shop->value(QStringLiteral("hasPosConfig")).toBool()}});
              });

    router.on("POST", QStringLiteral("/api/v3/tenant/pos-sync"), [&store](const LocalRequest& r) {
        // The request body is appended as sent and nothing else happens: no sync runs, and the
        // answer is true each time.
        store.collection(QStringLiteral("posSyncs")).append(r.jsonObject());
        return LocalReply::envelope(true);
    });

    router.on("POST", QStringLiteral("/api/v3/admin/shops/sync"), [&store](const LocalRequest& r) {
        store.collection(QStringLiteral("shopSyncs")).append(r.jsonObject());
        return LocalReply::envelope(true);
    });
}
