// Feeds mutated records to every reader of these records: each read either succeeds or
// fails with JsonTypeError, and whatever is read writes back without failing.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QRandomGenerator>
#include <functional>

#include "models/base/json_reader.h"
#include "models/blacklist/req_blacklist.h"
#include "models/checkout/checkout_dto.h"
#include "models/google_review/res_google_review3.h"
#include "models/permission/permission_user_info.h"
#include "models/shop/shop_model.h"
#include "models/social_media/social_media_model.h"
#include "models/subdomain/subdomain_dto.h"
#include "shop_fixture.h"

namespace {

// One reader and, where the record has one, its writer.
void readEverything(const QJsonObject& json) {
    // The results are dropped on purpose: a call counts here by running to its end, since nothing
    // compares what it returns.
    const ShopModel shop = ShopModel::fromJson(json);
    shop.toJson();
    // A mutation can remove the settings or turn them into null, and the shop then holds none.
    // Dereferencing the empty optional would be undefined behaviour, so the derived writers and
    // lookups run only when settings were read.
    if (shop.metadata) {
        shop.metadata->toUpdateBookingSetting();
        shop.metadata->toUpdateCheckInSetting();
        shop.metadata->toNotificationSetting();
        shop.metadata->getWorkingHour(1);
        shop.metadata->ownPhoneCode();
        qHash(*shop.metadata);
    }
}

// Each mutated record goes to all ten readers, whichever seed it grew from, so a shop record also
// reaches the checkout and review readers. The lambdas drop the return values, which gives readers
// of different types one signature.
const std::function<void(const QJsonObject&)> kReaders[] = {
    readEverything,
    [](const QJsonObject& j) { ShopMetadataModel::fromJson(j).toJson(); },
    [](const QJsonObject& j) { PermissionUserInfo::fromJson(j).toJson(); },
    [](const QJsonObject& j) { Permission::fromJson(j).toJson(); },
    [](const QJsonObject& j) { CheckoutDTO::fromJson(j).toJson(); },
    [](const QJsonObject& j) {
        const ResGoogleReview3 page = ResGoogleReview3::fromJson(j);
        // The list may be unset, in which case an empty one is walked. The two calls run work that
        // the read leaves for later: an unreadable updatedDate, for instance, is accepted by the
        // read and only parsed in updateD.
        for (const GoogleReviewModel& r : page.reviews.value_or(QList<GoogleReviewModel>{})) {
            r.starRate();
            r.updateD();
        }
    },
    [](const QJsonObject& j) { ResReviewReplyModel::fromJson(j); },
    [](const QJsonObject& j) { SubdomainResDTO::fromJson(j).toJson(); },
    [](const QJsonObject& j) { SocialMediaResponse::fromJson(j); },
    [](const QJsonObject& j) { ReqBlacklist::fromJson(j).toJson(); },
};

// Draws from a fixed pool of awkward values: each JSON kind, a fraction, numbers outside the
// signed 64-bit range such as 9.3e18, and a timestamp with the right shape but month 13 and hour
// 99.
QJsonValue randomValue(QRandomGenerator& rng) {
    static const QJsonValue pool[] = {
        QJsonValue(),
        true,
        false,
        0,
        -1,
        90.7,
        1e300,
        -1e300,
        9.3e18,
        QStringLiteral(""),
        QStringLiteral("61"),
        QStringLiteral("2026-03-10T10:00:00+07:00"),
        QStringLiteral("2026-13-45T99:99:99Z"),
        QStringLiteral("FIVE"),
        QStringLiteral("PHONE_NUMBER"),
        QJsonArray{},
        QJsonArray{1, QStringLiteral("a"), QJsonValue()},
        QJsonArray{QJsonObject{{QStringLiteral("day"), 3}}},
        QJsonObject{},
        QJsonObject{{QStringLiteral("type"), QStringLiteral("cash")},
                    {QStringLiteral("amount"), 1.005}},
    };
    // bounded excludes its upper limit, so the index stays inside the pool.
    return pool[rng.bounded(int(std::size(pool)))];
}

// Replaces, adds or removes one value somewhere in the tree.
QJsonValue mutate(const QJsonValue& value, QRandomGenerator& rng, int depth = 0) {
    // Replaces the value outright when it has no children, at depth 5, or by a one in four chance.
    // That chance also applies at depth 0, so the whole record can become a number or a list.
    if (depth > 4 || rng.bounded(4) == 0 || !(value.isObject() || value.isArray())) {
        return randomValue(rng);
    }
    if (value.isObject()) {
        QJsonObject o = value.toObject();
        const QStringList keys = o.keys();
        // An empty object has no key to pick, so it gains "x". Otherwise, one time in five, an
        // existing key is overwritten with a value that need not be of its old kind.
        if (keys.isEmpty() || rng.bounded(5) == 0) {
            o.insert(keys.isEmpty() ? QStringLiteral("x") : keys.at(rng.bounded(keys.size())),
                     randomValue(rng));
            return o;
        }
        const QString key = keys.at(rng.bounded(keys.size()));
        if (rng.bounded(6) == 0) {
            o.remove(key);
        } else {
            // o.value gives a copy, so the changed child has to be inserted again for the change
            // to reach the parent.
            o.insert(key, mutate(o.value(key), rng, depth + 1));
        }
        return o;
    }
    // Only arrays get this far. An empty one gains an element, because there is no index to draw
    // from it.
    QJsonArray a = value.toArray();
    if (a.isEmpty()) {
        a.append(randomValue(rng));
        return a;
    }
    const int i = rng.bounded(int(a.size()));
    a.replace(i, mutate(a.at(i), rng, depth + 1));
    return a;
}

TEST(ReaderMutations, EveryReadSucceedsOrFailsWithATypeError) {
    const QJsonObject seeds[] = {
        fullShopJson(),
        fullSettingsJson(),
        obj(R"({"passcode": "1234", "permissions": {"createBooking": true}, "providerId": "p"})"),
        obj(R"({"appointmentId": "a", "createDate": "2026-03-10T10:00:00Z", "tip": 1,
                "productCheckouts": [{"cost": 1, "id": "l"}],
                "paymentCheckouts": [{"type": "card", "amount": 2, "cardDigit": "4242"}]})"),
        obj(R"({"reviews": [{"star": 4, "updateTime": "2026-03-10T10:00:00Z",
                             "reviewer": {"displayName": "K"}, "reviewReply": {"comment": "c"}}],
                "pagination": {"nextPageToken": "t"}, "totalReviewCount": 3})"),
        obj(R"({"subdomain": {"data": "x", "createdAt": 5}, "domain": {"isActive": true}})"),
        obj(R"({"socialMedias": [{"isEnable": true, "type": "yelp"}]})"),
        obj(R"({"backlistData": [{"type": "EMAIL", "data": ["a@b.c"]}]})"),
    };
    // The fixed seed makes each run build the same inputs, so a failure can be repeated.
    QRandomGenerator rng(20261221);
    int reads = 0;
    int refused = 0;
    for (int round = 0; round < 4000; ++round) {
        const QJsonObject& seed = seeds[rng.bounded(int(std::size(seeds)))];
        QJsonValue input = seed;
        // One to three mutations are stacked, each working on the result of the one before.
        for (int n = 1 + rng.bounded(3); n > 0; --n) {
            input = mutate(input, rng);
        }
        // Readers take an object, and toObject would turn any other kind into an empty one, so
        // such rounds are left out of the count.
        if (!input.isObject()) {
            continue;
        }
        for (const auto& read : kReaders) {
            ++reads;
            try {
                read(input.toObject());
            } catch (const JsonTypeError&) {
                ++refused;
            }
        }
    }
    // Ten readers over 4000 rounds give at most 40000 reads, so this bound needs more than 2000
    // rounds that ended in an object. Together with the next check it keeps the test from passing
    // without having tried anything.
    EXPECT_GT(reads, 20000);
    EXPECT_GT(refused, 0);
}

}  // namespace
