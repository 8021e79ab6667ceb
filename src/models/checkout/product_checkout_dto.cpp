/*
 * Moves a service line between JSON and memory, makes edited copies of it and hashes it. No field
 * is required, and an empty one is carried along as empty: the writer leaves out its key and the
 * hash mixes in a fixed number instead. Prices are stored as they are given; none is worked out
 * from another.
 */
#include "models/checkout/product_checkout_dto.h"

#include "models/base/json_reader.h"

namespace {

// Takes the place of the hash for an empty field, the same for texts and money.
constexpr size_t kUnsetHash = 0x9e3779b9u;

template <typename T>
size_t hashOf(const std::optional<T>& v) {
    // Fields are hashed with seed 0 because the caller's seed is mixed in once, at the end of
    // qHash.
    return v ? qHash(*v, 0) : kUnsetHash;
}

void putMoney(QJsonObject& o, const QString& key, const std::optional<Money>& v) {
    if (v) {
        o.insert(key, v->toJson());
    }
}

}  // namespace

ProductCheckoutDTO ProductCheckoutDTO::fromJson(const QJsonObject& json) {
    ProductCheckoutDTO out;
    out.cost = json_read::money(json, QStringLiteral("cost"));
    out.discount = json_read::money(json, QStringLiteral("discount"));
    out.finalPrice = json_read::money(json, QStringLiteral("finalPrice"));
    out.modifiedPrice = json_read::money(json, QStringLiteral("modifiedPrice"));
    out.id = json_read::text(json, QStringLiteral("id"));
    out.name = json_read::text(json, QStringLiteral("name"));
    out.productId = json_read::text(json, QStringLiteral("productId"));
    out.staffId = json_read::text(json, QStringLiteral("staffId"));
    out.staffName = json_read::text(json, QStringLiteral("staffName"));
    return out;
}

QJsonObject ProductCheckoutDTO::toJson() const {
    QJsonObject out;
    putMoney(out, QStringLiteral("cost"), cost);
    putMoney(out, QStringLiteral("discount"), discount);
    putMoney(out, QStringLiteral("finalPrice"), finalPrice);
    putMoney(out, QStringLiteral("modifiedPrice"), modifiedPrice);
    json_write::putIfSet(out, QStringLiteral("id"), id);
    json_write::putIfSet(out, QStringLiteral("name"), name);
    json_write::putIfSet(out, QStringLiteral("productId"), productId);
    json_write::putIfSet(out, QStringLiteral("staffId"), staffId);
    json_write::putIfSet(out, QStringLiteral("staffName"), staffName);
    return out;
}

ProductCheckoutDTO ProductCheckoutDTO::copyWith(const Changes& changes) const {
    ProductCheckoutDTO out = *this;
    // Unset means keep, so this method can replace a field but not clear it. `finalPrice` does not
    // follow a new `cost` or `discount`; the caller passes the matching one in the same call.
    if (changes.cost) {
        out.cost = changes.cost;
    }
    if (changes.discount) {
        out.discount = changes.discount;
    }
    if (changes.finalPrice) {
        out.finalPrice = changes.finalPrice;
    }
    if (changes.staffId) {
        out.staffId = changes.staffId;
    }
    if (changes.staffName) {
        out.staffName = changes.staffName;
    }
    return out;
}

size_t qHash(const ProductCheckoutDTO& line, size_t seed) {
    // Equal lines give equal hashes because operator== compares these same nine fields. A field
    // added to the struct joins the defaulted comparison by itself, but enters the hash only when
    // it is listed here.
    return hashOf(line.cost) ^ hashOf(line.discount) ^ hashOf(line.finalPrice) ^
           hashOf(line.modifiedPrice) ^ hashOf(line.id) ^ hashOf(line.name) ^
           hashOf(line.productId) ^ hashOf(line.staffId) ^ hashOf(line.staffName) ^ seed;
}
