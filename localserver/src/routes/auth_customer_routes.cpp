/*
 * Answers customer searches and points history requests by reading the store without changing it.
 * Both count off the matching rows that come before the requested part and then take rows up to a
 * limit.
 */
#include "routes/auth_customer_routes.h"

#include "local_router.h"
#include "local_store.h"
#include "routes/route_support.h"

using namespace route_support;

namespace {

// The names are joined with a space so that a keyword such as "ann lee" can match across both. The
// test for empty digits is needed because each string contains the empty string: without it, a
// keyword with no digits would match every phone.
bool matches(const QJsonObject& customer, const QString& keyword) {
    if (keyword.isEmpty()) {
        return true;
    }
    const QString name = customer.value(QStringLiteral("firstName")).toString() + QLatin1Char(' ') +
                         customer.value(QStringLiteral("lastName")).toString();
    const QString digits = phoneDigits(keyword);
    return name.contains(keyword, Qt::CaseInsensitive) ||
           customer.value(QStringLiteral("email"))
               .toString()
               .contains(keyword, Qt::CaseInsensitive) ||
           (!digits.isEmpty() &&
            customer.value(QStringLiteral("phone")).toString().contains(digits));
}

LocalReply customersPage(const LocalStore& store, const LocalRequest& r) {
    const int page = std::max(1, r.query.queryItemValue(QStringLiteral("page")).toInt());
    // A missing size reads as 0 and becomes 1; a missing page becomes the first.
    const int size = std::clamp(r.query.queryItemValue(QStringLiteral("size")).toInt(), 1, 200);
    const QString keyword =
        r.query.queryItemValue(QStringLiteral("keyword"), QUrl::FullyDecoded).trimmed();
    QJsonArray found;
    for (const QJsonValue& v : store.collection(QStringLiteral("customers"))) {
        if (matches(v.toObject(), keyword)) {
            found.append(customerJson(v.toObject()));
        }
    }
    QJsonArray items;
    // Widening before the multiplication keeps a large page number from overflowing int. Page 3 of
    // size 20 starts at index 40, and a page past the end is empty.
    for (qsizetype i = qsizetype(page - 1) * size; i < found.size() && items.size() < size; ++i) {
        items.append(found.at(i));
    }
    return LocalReply::envelope(
        QJsonObject{{QStringLiteral("currentPage"), page},
                    {QStringLiteral("totalItems"), found.size()},
                    {QStringLiteral("totalPages"), (found.size() + size - 1) / size},
                    {QStringLiteral("data"), items}});
}

LocalReply pointHistory(const LocalStore& store, const LocalRequest& r) {
    const QJsonObject body = r.jsonObject();
    const QString customerId = body.value(QStringLiteral("customerId")).toString();
    const int offset = std::max(0, body.value(QStringLiteral("offset")).toInt());
    const int limit = body.value(QStringLiteral("limit")).toInt(20);
    const QJsonArray history = store.collection(QStringLiteral("pointHistory"));
    QJsonArray items;
    int skipped = 0;
    // Walks from the end, so the entry stored last comes first. A limit of zero or less gives an
    // empty list, and only a missing or non-numeric one becomes 20.
    for (qsizetype i = history.size() - 1; i >= 0 && items.size() < limit; --i) {
        const QJsonObject entry = history.at(i).toObject();
        if (entry.value(QStringLiteral("customer_id")).toString() != customerId) {
            continue;
        }
        // Only this customer's entries count towards the offset: with offset 2, the customer's two
        // last stored entries are passed over and the third is taken.
        if (skipped++ < offset) {
            continue;
        }
        items.append(entry);
    }
    return LocalReply::envelope(items);
}

}  // namespace

void registerAuthCustomerRoutes(LocalRouter& router, LocalStore& store) {
    router.on("GET", QStringLiteral("/services/user/v3/customers"),
              [&store](const LocalRequest& r) { return customersPage(store, r); });

    router.on("POST", QStringLiteral("/services/audit/v3/logs/search"),
              [&store](const LocalRequest& r) { return pointHistory(store, r); });
}
