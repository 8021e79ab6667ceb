/*
 * Serves a shop's settings and its alias from two collections of the store. The settings routes
 * read through settingsOf, which fills in defaults, and write through saveSetting, which changes
 * one key of the shop's record. Bodies are checked before anything is saved, and a refused one
 * leaves the store as it was. The point and reward routes take the shop id from the path, the
 * others get it from tenantId().
 */
#include "routes/auth_settings_routes.h"

#include <QDateTime>
#include <QRegularExpression>

#include "local_router.h"
#include "local_store.h"
#include "routes/route_support.h"

using namespace route_support;

namespace {

const QString kSettings = QStringLiteral("tenantSettings");
const QString kShopId = QStringLiteral("shopId");

// The settings record of a shop, with the demo defaults for what was never saved.
QJsonObject settingsOf(const LocalStore& store, const QString& shopId) {
    // A shop without a record starts from an empty object and so ends up with the defaults alone.
    // The store is const here: reading the settings never saves them.
    QJsonObject out = recordBy(store, kSettings, kShopId, shopId).value_or(QJsonObject{});
    const QJsonObject defaults{
        {kShopId, shopId},
        {QStringLiteral("blacklist"), QJsonObject{{QStringLiteral("backlistData"), QJsonArray{}}}},
        {QStringLiteral("social"), QJsonArray{}},
        {QStringLiteral("points"),
         QJsonObject{{QStringLiteral("cashRatio"), 1.0}, {QStringLiteral("cardRatio"), 1.0}}},
        {QStringLiteral("rewards"),
         QJsonObject{{QStringLiteral("amount"), 5.0}, {QStringLiteral("points"), 100.0}}}};
    // The fill works on top-level keys and does not look inside them. A record with its own
    // "points" keeps that object whole, while a missing "rewards" becomes amount 5 and points 100.
    for (auto it = defaults.begin(); it != defaults.end(); ++it) {
        if (!out.contains(it.key())) {
            out.insert(it.key(), it.value());
        }
    }
    return out;
}

// Replaces one setting and writes the whole record back. Because settingsOf supplies the rest, a
// shop's first save also stores the defaults of its other settings, and a later change of those
// defaults will not reach that shop.
void saveSetting(LocalStore& store, const QString& shopId, const QString& key,
                 const QJsonValue& value) {
    QJsonObject settings = settingsOf(store, shopId);
    settings.insert(key, value);
    // The record is matched by its "shopId", which settingsOf has made sure is there.
    upsertBy(store, kSettings, kShopId, settings);
}

// Both keys must be numbers.
bool twoNumbers(const QJsonObject& body, const char* a, const char* b) {
    // A missing key gives an undefined value and a quoted "1.5" is a string, so both fail this
    // test.
    return body.value(QLatin1String(a)).isDouble() && body.value(QLatin1String(b)).isDouble();
}

// Loyalty rules are never negative.
bool anyNegative(const QJsonObject& body, const char* a, const char* b) {
    // Anything that is not a number reads as 0 and would pass, so the handlers call twoNumbers
    // first. Zero itself is allowed.
    return body.value(QLatin1String(a)).toDouble() < 0 ||
           body.value(QLatin1String(b)).toDouble() < 0;
}

// Copies just the two named keys, so other fields of the body never get into the saved record.
QJsonObject numbers(const QJsonObject& body, const char* a, const char* b) {
    return QJsonObject{{QLatin1String(a), body.value(QLatin1String(a)).toDouble()},
                       {QLatin1String(b), body.value(QLatin1String(b)).toDouble()}};
}

// The alias record of a shop, or none before one was chosen.
std::optional<QJsonObject> aliasOf(const LocalStore& store, const QString& shopId) {
    return recordBy(store, QStringLiteral("aliases"), QStringLiteral("tenantId"), shopId);
}

}  // namespace

void registerAuthSettingsRoutes(LocalRouter& router, LocalStore& store) {
    const QString tenant = QStringLiteral("/services/tenant/v3");

    router.on("GET", tenant + QStringLiteral("/shop/backlist"), [&store](const LocalRequest& r) {
        return LocalReply::envelope(settingsOf(store, tenantId(r, store)).value("blacklist"));
    });
    router.on("POST", tenant + QStringLiteral("/shop/backlist"), [&store](const LocalRequest& r) {
        const QJsonValue groups = r.jsonObject().value(QStringLiteral("backlistData"));
        // An explicit null is accepted and clears the list, since toArray() turns it into an empty
        // array. A missing key is undefined rather than null and gets 422.
        if (!groups.isArray() && !groups.isNull()) {
            return LocalReply::failure(422, QStringLiteral("backlistData must be a list"));
        }
        // The list is wrapped in "backlistData" to keep the shape of the default, because the GET
        // route answers the stored object as it is.
        saveSetting(store, tenantId(r, store), QStringLiteral("blacklist"),
                    QJsonObject{{QStringLiteral("backlistData"), groups.toArray()}});
        return LocalReply::envelope(true);
    });

    router.on("GET", tenant + QStringLiteral("/social"), [&store](const LocalRequest& r) {
        return LocalReply::envelope(
            QJsonObject{{QStringLiteral("socialMedias"),
                         settingsOf(store, tenantId(r, store)).value("social")}});
    });
    router.on("POST", tenant + QStringLiteral("/social"), [&store](const LocalRequest& r) {
        const QJsonValue links = r.jsonObject().value(QStringLiteral("socialMedias"));
        if (!links.isArray()) {
            return LocalReply::failure(422, QStringLiteral("socialMedias must be a list"));
        }
        // Here the bare array is stored; the GET route adds the "socialMedias" wrapper when it
        // answers.
        saveSetting(store, tenantId(r, store), QStringLiteral("social"), links);
        return LocalReply::envelope(links);
    });

    router.on("GET", tenant + QStringLiteral("/generate-qrcode"), [&store](const LocalRequest& r) {
        // The text is built from the request's own Host header, so the link names the server by
        // the host and port the caller used.
        return LocalReply::envelope(QStringLiteral("http://") +
                                    QString::fromUtf8(r.header("Host")) +
                                    QStringLiteral("/checkin/") + tenantId(r, store));
    });

    router.on(
        "GET", tenant + QStringLiteral("/shop/points/{shopId}"), [&store](const LocalRequest& r) {
            return LocalReply::envelope(settingsOf(store, r.params.value(kShopId)).value("points"));
        });
    router.on("PUT", tenant + QStringLiteral("/shop/points/{shopId}"),
              [&store](const LocalRequest& r) {
                  const QJsonObject body = r.jsonObject();
                  if (!twoNumbers(body, "cashRatio", "cardRatio")) {
                      return LocalReply::failure(
                          422, QStringLiteral("cashRatio and cardRatio are needed"));
                  }
                  // A cashRatio of -1 is refused here although it is a number; 0 goes through.
                  if (anyNegative(body, "cashRatio", "cardRatio")) {
                      return LocalReply::failure(
                          422, QStringLiteral("cashRatio and cardRatio cannot be negative"));
                  }
                  saveSetting(store, r.params.value(kShopId), QStringLiteral("points"),
                              numbers(body, "cashRatio", "cardRatio"));
                  return LocalReply::envelope(true);
              });

    router.on("GET", tenant + QStringLiteral("/shop/rewards/{shopId}"),
              [&store](const LocalRequest& r) {
                  return LocalReply::envelope(
                      settingsOf(store, r.params.value(kShopId)).value("rewards"));
              });
    router.on(
        "PUT", tenant + QStringLiteral("/shop/rewards/{shopId}"), [&store](const LocalRequest& r) {
            const QJsonObject body = r.jsonObject();
            if (!twoNumbers(body, "amount", "points")) {
                return LocalReply::failure(422, QStringLiteral("amount and points are needed"));
            }
            if (anyNegative(body, "amount", "points")) {
                return LocalReply::failure(422,
                                           QStringLiteral("amount and points cannot be negative"));
            }
            saveSetting(store, r.params.value(kShopId), QStringLiteral("rewards"),
                        numbers(body, "amount", "points"));
            return LocalReply::envelope(true);
        });

    router.on("GET", QStringLiteral("/alias/ta/alias"), [&store](const LocalRequest& r) {
        const auto alias = aliasOf(store, tenantId(r, store));
        QJsonObject answer;
        // A shop without an alias gets an empty object, not an error, so the client has to look
        // for the "subdomain" key.
        if (alias) {
            answer.insert(QStringLiteral("subdomain"), *alias);
        }
        return LocalReply::envelope(answer);
    });

    // A new alias name: letters, digits and "-", not taken by another shop.
    router.on("POST", QStringLiteral("/alias/ta/alias"), [&store](const LocalRequest& r) {
        const QString shopId = tenantId(r, store);
        // Trimming and lower-casing come before the check and the lookup, so " My-Shop " is
        // tested, compared and stored as "my-shop". A missing name becomes empty text and fails
        // the pattern.
        const QString name =
            r.jsonObject().value(QStringLiteral("name")).toString().trimmed().toLower();
        // The first and last characters must be a letter or digit, with up to 61 characters
        // between them, which makes 1 to 63 in all. "a" and "a-1" match; "-a", "a-" and the empty
        // text do not. Being static, the pattern is built once.
        static const QRegularExpression valid(
            QStringLiteral("^[a-z0-9](?:[a-z0-9-]{0,61}[a-z0-9])?$"));
        if (!valid.match(name).hasMatch()) {
            return LocalReply::failure(
                422, QStringLiteral("The alias may hold letters, digits and \"-\" only"));
        }
        const auto taken = recordBy(store, QStringLiteral("aliases"), QStringLiteral("data"), name);
        // A match held by the same shop is no conflict, so a shop may send its current name again.
        if (taken && taken->value(QStringLiteral("tenantId")).toString() != shopId) {
            return LocalReply::failure(409, QStringLiteral("This alias is already taken"));
        }
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // An existing record is reused with its "createdAt", "isActive" and "status", so renaming
        // an inactive alias does not activate it. The object given here serves a shop's first
        // alias only.
        QJsonObject alias =
            aliasOf(store, shopId)
                .value_or(QJsonObject{{QStringLiteral("PK"), QStringLiteral("TENANT#") + shopId},
                                      {QStringLiteral("SK"), QStringLiteral("ALIAS#subdomain")},
                                      {QStringLiteral("createdAt"), now},
                                      {QStringLiteral("isActive"), true},
                                      {QStringLiteral("status"), QStringLiteral("ACTIVE")},
                                      {QStringLiteral("tenantId"), shopId}});
        // Set after the fallback, so that the name and the time of change reach new and existing
        // records alike.
        alias.insert(QStringLiteral("data"), name);
        alias.insert(QStringLiteral("updatedAt"), now);
        upsertBy(store, QStringLiteral("aliases"), QStringLiteral("tenantId"), alias);
        return LocalReply::envelope(alias);
    });

    router.on("PUT", QStringLiteral("/alias/ta/alias/status"), [&store](const LocalRequest& r) {
        auto alias = aliasOf(store, tenantId(r, store));
        if (!alias) {
            return LocalReply::failure(404, QStringLiteral("The shop has no alias yet"));
        }
        const QJsonValue active = r.jsonObject().value(QStringLiteral("isActive"));
        // "isActive" and "status" must change together: false goes with "INACTIVE". If the body
        // holds no boolean, both stay as they were and the alias is still answered.
        if (active.isBool()) {
            alias->insert(QStringLiteral("isActive"), active);
            alias->insert(QStringLiteral("status"),
                          active.toBool() ? QStringLiteral("ACTIVE") : QStringLiteral("INACTIVE"));
        }
        upsertBy(store, QStringLiteral("aliases"), QStringLiteral("tenantId"), *alias);
        return LocalReply::envelope(*alias);
    });
}
