/*
 * Keeps the shops' cards in one store collection and sells credits against them. A stored card
 * carries the id of its shop: the save adds it, and both card replies take it off again. A charge
 * looks the card up by its token, then checks its shop, the amount and the shop record, and all
 * these checks come before the first write. The new balance goes to the shop record and the latest
 * charge to the card.
 */
#include "routes/credit_routes.h"

#include "local_router.h"
#include "local_store.h"
#include "routes/route_support.h"

using namespace route_support;

namespace {

const QString kCards = QStringLiteral("paymentMethods");
const QString kTokenKey = QStringLiteral("paymentMethodId");

QJsonArray cardsOf(const LocalStore& store, const QString& shopId) {
    QJsonArray out;
    for (const QJsonValue& v : store.collection(kCards)) {
        QJsonObject card = v.toObject();
        // Taking the member out tests the shop and hides it from the client in one step. The card
        // is a copy, so the store keeps its "shopId".
        if (card.take(QStringLiteral("shopId")).toString() == shopId) {
            out.append(card);
        }
    }
    return out;
}

}  // namespace

namespace {

// The credits a charge buys: the four packages exactly, other amounts pro rata to the
// nearest package below (at least the first package's rate).
int creditsFor(double cents) {
    struct Package {
        double cents;
        int credits;
    };
    static constexpr Package packages[] = {
        {1500, 500}, {5500, 2000}, {12500, 5000}, {20000, 10000}};
    // Amounts below the first package use its rate: 1000 cents give 1000 * 500 / 1500 = 333
    // credits, the fraction cut off.
    Package rate = packages[0];
    for (const Package& p : packages) {
        if (cents == p.cents) {
            return p.credits;
        }
        // The packages must stay in ascending order, since the last one passed sets the rate:
        // 11000 cents end at 5500 for 2000 and give 4000 credits.
        if (cents > p.cents) {
            rate = p;
        }
    }
    return static_cast<int>(cents * rate.credits / rate.cents);
}

}  // namespace

void registerCreditRoutes(LocalRouter& router, LocalStore& store) {
    const QString base = QStringLiteral("/credit/api/v3/charge");

    router.on("GET", base + QStringLiteral("/payment-method"), [&store](const LocalRequest& r) {
        return LocalReply::envelope(
            QJsonObject{{QStringLiteral("paymentMethods"), cardsOf(store, tenantId(r, store))}});
    });

    // A card is kept by its token; a body that carries a card number is refused, since card
    // numbers belong with the payment provider alone.
    router.on("POST", base + QStringLiteral("/payment-method"), [&store](const LocalRequest& r) {
        QJsonObject card = r.jsonObject();
        if (card.value(kTokenKey).toString().isEmpty()) {
            return LocalReply::failure(422, QStringLiteral("paymentMethodId is needed"));
        }
        // Up to four digits pass, so the last four may be sent in this member.
        if (phoneDigits(card.value(QStringLiteral("cardNumber")).toString()).size() > 4) {
            return LocalReply::failure(422, QStringLiteral("Card numbers are not accepted here"));
        }
        // Set from the request's tenant, so a "shopId" in the body has no effect.
        card.insert(QStringLiteral("shopId"), tenantId(r, store));
        upsertBy(store, kCards, kTokenKey, card);
        card.remove(QStringLiteral("shopId"));
        return LocalReply::envelope(card);
    });

    // "amount" is in cents; each dollar buys ten text messages.
    router.on("POST", base, [&store](const LocalRequest& r) {
        const QJsonObject body = r.jsonObject();
        const QString shopId = tenantId(r, store);
        const auto card = recordBy(store, kCards, kTokenKey, body.value(kTokenKey).toString());
        // Another shop's card gets the same reply as an unknown token.
        if (!card || card->value(QStringLiteral("shopId")).toString() != shopId) {
            return LocalReply::failure(404, QStringLiteral("The card is not saved for this shop"));
        }
        const double cents = body.value(QStringLiteral("amount")).toDouble();
        if (!body.value(QStringLiteral("amount")).isDouble() || cents <= 0) {
            return LocalReply::failure(422,
                                       QStringLiteral("amount must be a positive number of cents"));
        }
        auto shop = shopById(store, shopId);
        if (!shop) {
            return LocalReply::failure(404, QStringLiteral("Shop not found"));
        }
        // A shop without a balance counts as 0; 120 credits and a charge of 1500 cents make 620.
        const int credit = shop->value(QStringLiteral("credit")).toInt() + creditsFor(cents);
        shop->insert(QStringLiteral("credit"), credit);
        saveShop(store, *shop);
        // The copy still holds its "shopId", which keeps the card with its shop after the write.
        QJsonObject saved = *card;
        saved.insert(QStringLiteral("autoRecharge"), body.value(QStringLiteral("autoRecharge")));
        saved.insert(QStringLiteral("latestChargeAmount"), static_cast<int>(cents));
        upsertBy(store, kCards, kTokenKey, saved);
        return LocalReply::envelope(QJsonObject{{QStringLiteral("credit"), credit}});
    });
}
