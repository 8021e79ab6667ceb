/*
 * Keeps the service catalogue in the store's "services" and "categories" collections and answers
 * it in display order. A category does not list its services; each service carries its own
 * membership, which membershipOf reads and withMembership writes. servicesOf turns that around,
 * collecting a category's members by position, and the listing routes build on it. Routes that
 * write find a record's index, change a copy and put it back with replace, since changing the copy
 * alone does not touch the store.
 */
#include "routes/catalog_routes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <algorithm>

#include "local_router.h"
#include "local_store.h"
#include "routes/scheduling_support.h"

namespace {

const QString kProducts = QStringLiteral("/scheduling/v3/scheduling/products");
const QString kCatalogs = QStringLiteral("/scheduling/v3/scheduling/catalogs");

// A key that is missing or not a string reads as empty text, which the callers treat as not given.
QString text(const QJsonObject& o, const char* key) {
    return o.value(QLatin1String(key)).toString();
}

// Returns copies in ascending order of an integer key. A record without the key counts as 0, and
// records with equal keys keep their stored order.
QList<QJsonObject> sortedBy(const QJsonArray& records, const char* key) {
    QList<QJsonObject> rows;
    for (const QJsonValue& v : records) {
        rows.append(v.toObject());
    }
    std::stable_sort(rows.begin(), rows.end(), [key](const QJsonObject& a, const QJsonObject& b) {
        return a.value(QLatin1String(key)).toInt() < b.value(QLatin1String(key)).toInt();
    });
    return rows;
}

// The categories a service belongs to: its "catalogIds", else its one "catalogId".
QStringList membershipOf(const QJsonObject& service) {
    QStringList ids;
    for (const QJsonValue& v : service.value(QStringLiteral("catalogIds")).toArray()) {
        // Empty ids and repeats are dropped and the order of first appearance is kept. That order
        // matters, since withMembership makes the first id the service's main category.
        if (!v.toString().isEmpty() && !ids.contains(v.toString())) {
            ids.append(v.toString());
        }
    }
    // The single "catalogId" counts only when the list gives nothing: "catalogIds" of c2 with a
    // "catalogId" of c1 means c2 alone.
    if (ids.isEmpty() && !text(service, "catalogId").isEmpty()) {
        ids.append(text(service, "catalogId"));
    }
    return ids;
}

// The service's position within one category (its catalog entry), or -1 when none.
int positionIn(const QJsonObject& service, const QString& catalogId) {
    for (const QJsonValue& v : service.value(QStringLiteral("catalogs")).toArray()) {
        const QJsonObject entry = v.toObject();
        if (entry.value(QStringLiteral("id")).toString() == catalogId) {
            return entry.value(QStringLiteral("position")).toInt();
        }
    }
    // The callers use -1 in two ways: servicesOf sorts such a service ahead of position 0, and
    // withMembership takes it as a sign that the category is new to the service.
    return -1;
}

// The category's services in their position order within it.
QJsonArray servicesOf(const LocalStore& store, const QString& catalogId) {
    QList<QJsonObject> members;
    for (const QJsonValue& v : store.collection(QStringLiteral("services"))) {
        if (membershipOf(v.toObject()).contains(catalogId)) {
            members.append(v.toObject());
        }
    }
    // Services at the same position keep their stored order, as the sort is stable.
    std::stable_sort(members.begin(), members.end(),
                     [&catalogId](const QJsonObject& a, const QJsonObject& b) {
                         return positionIn(a, catalogId) < positionIn(b, catalogId);
                     });
    const QJsonValue name =
        store.find(QStringLiteral("categories"), catalogId).value(QStringLiteral("name"));
    QJsonArray out;
    // The loop variable is a copy, so "catalogName" goes into the answer and not into the stored
    // service.
    for (QJsonObject service : members) {
        service.insert(QStringLiteral("catalogName"), name);
        out.append(service);
    }
    return out;
}

// Shapes a category for an answer. The stored "order" is taken out, as the sequence of the list
// already shows it, and the services are added on request.
QJsonObject categoryView(const LocalStore& store, QJsonObject category, bool withProducts = true) {
    category.remove(QStringLiteral("order"));
    if (withProducts) {
        category.insert(QStringLiteral("products"), servicesOf(store, text(category, "id")));
    }
    return category;
}

// Gives the service the categories it lists: an entry per category, keeping the position
// of each it already had and placing it last in each new one.
QJsonObject withMembership(const LocalStore& store, QJsonObject service, const QStringList& ids) {
    QJsonArray entries;
    for (const QString& id : ids) {
        // The position comes from the service's own "catalogs", so a caller that wants it placed
        // afresh must remove that key first, as the POST route does.
        int position = positionIn(service, id);
        if (position < 0) {
            position = 0;
            // The new position is one past the highest in use, not the number of members, because
            // removals leave gaps. With others at 0 and 4 the service gets 5; in an empty category
            // it gets 0. The service itself is not counted.
            for (const QJsonValue& v : servicesOf(store, id)) {
                if (text(v.toObject(), "id") != text(service, "id")) {
                    position = std::max(position, positionIn(v.toObject(), id) + 1);
                }
            }
        }
        entries.append(
            QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("position"), position}});
    }
    // These four fields describe one membership and must be written together. With c1 at position
    // 3 and c2 at 0, "catalogId" is c1 and "productPosition" is 3. With no ids the lists are
    // empty, "catalogId" is empty text and "productPosition" is 0.
    service.insert(QStringLiteral("catalogIds"), QJsonArray::fromStringList(ids));
    service.insert(QStringLiteral("catalogs"), entries);
    service.insert(QStringLiteral("catalogId"), ids.isEmpty() ? QString() : ids.first());
    service.insert(QStringLiteral("productPosition"),
                   entries.isEmpty()
                       ? 0
                       : entries.first().toObject().value(QStringLiteral("position")).toInt());
    return service;
}

// Places a service at a position of one of its categories.
QJsonObject positionedIn(QJsonObject service, const QString& catalogId, int position) {
    QJsonArray entries;
    // The entries are copied into a new array, changing the one for this category. Positions in
    // other categories stay the same, and no entry is added.
    for (const QJsonValue& v : service.value(QStringLiteral("catalogs")).toArray()) {
        QJsonObject entry = v.toObject();
        if (entry.value(QStringLiteral("id")).toString() == catalogId) {
            entry.insert(QStringLiteral("position"), position);
        }
        entries.append(entry);
    }
    service.insert(QStringLiteral("catalogs"), entries);
    // "productPosition" repeats the position in the main category, so it changes only when that
    // category is the one being ordered.
    if (text(service, "catalogId") == catalogId) {
        service.insert(QStringLiteral("productPosition"), position);
    }
    return service;
}

// The platform reports a service's duration at the top as well: "time" follows the
// metadata's time (the booking form reads it there).
QJsonObject withTime(QJsonObject service) {
    const QJsonValue time =
        service.value(QStringLiteral("metadata")).toObject().value(QStringLiteral("time"));
    // The cast cuts off a fraction: 45.9 becomes 45. Without a numeric metadata time, a "time"
    // already on the service is left alone.
    if (time.isDouble()) {
        service.insert(QStringLiteral("time"), static_cast<int>(time.toDouble()));
    }
    return service;
}

// Checks a service body; gives the error text or none.
std::optional<QString> checkService(const LocalStore& store, const QJsonObject& service) {
    // Trimming serves the test only; the name is stored as it was sent.
    if (text(service, "name").trimmed().isEmpty()) {
        return QStringLiteral("The service name is required");
    }
    // Every listed category must exist, and the first unknown one ends the check. A service
    // without a category passes.
    for (const QString& id : membershipOf(service)) {
        if (store.find(QStringLiteral("categories"), id).isEmpty()) {
            return QStringLiteral("Category not found");
        }
    }
    // A missing "metadata" or "cost" reads as 0 and passes, so a price is optional and may be
    // zero.
    const double cost = service.value(QStringLiteral("metadata"))
                            .toObject()
                            .value(QStringLiteral("cost"))
                            .toDouble(0);
    if (cost < 0) {
        return QStringLiteral("The price cannot be negative");
    }
    return std::nullopt;
}

}  // namespace

void registerCatalogRoutes(LocalRouter& router, LocalStore& store) {
    router.on("GET", kProducts, [&store](const LocalRequest& r) {
        QJsonArray all;
        QStringList seen;
        // Goes through the categories in their order and takes the services of each by position.
        // If A holds s1 and s2, B holds s2 and s3, and s4 is in neither, the list is s1, s2, s3,
        // s4.
        for (const QJsonObject& c :
             sortedBy(store.collection(QStringLiteral("categories")), "order")) {
            for (const QJsonValue& s : servicesOf(store, text(c, "id"))) {
                // A service in several categories is listed once, under the first of them, and
                // carries that one's "catalogName".
                if (!seen.contains(text(s.toObject(), "id"))) {
                    seen.append(text(s.toObject(), "id"));
                    all.append(s);
                }
            }
        }
        // Services not reached through a category follow in stored order, so none is lost from the
        // list.
        for (const QJsonValue& v : store.collection(QStringLiteral("services"))) {
            if (!seen.contains(text(v.toObject(), "id"))) {
                all.append(v);
            }
        }
        // A missing or non-numeric "page" or "size" is passed on as 0.
        return scheduling::pagedEnvelope(all,
                                         r.query.queryItemValue(QStringLiteral("page")).toInt(),
                                         r.query.queryItemValue(QStringLiteral("size")).toInt());
    });

    router.on("GET", kProducts + QStringLiteral("/{id}"), [&store](const LocalRequest& r) {
        const QJsonObject service =
            store.find(QStringLiteral("services"), r.params.value(QStringLiteral("id")));
        if (service.isEmpty()) {
            return scheduling::refuse(404, QStringLiteral("Service not found"));
        }
        return LocalReply::envelope(service);
    });

    router.on("POST", kProducts, [&store](const LocalRequest& r) {
        QJsonObject service = scheduling::merged(QJsonObject(), r.jsonObject());
        if (const auto error = checkService(store, service)) {
            return scheduling::refuse(400, *error);
        }
        service.remove(QStringLiteral("provider"));
        // Positions sent by the client are dropped, so withMembership finds none and places the
        // new service last in each of its categories.
        service.remove(QStringLiteral("catalogs"));
        // The insert replaces an id that came with the body.
        service.insert(QStringLiteral("id"), scheduling::newId(store, QStringLiteral("svc")));
        service = withTime(withMembership(store, service, membershipOf(service)));
        store.collection(QStringLiteral("services")).append(service);
        return LocalReply::envelope(service);
    });

    router.on("PUT", kProducts + QStringLiteral("/{id}"), [&store](const LocalRequest& r) {
        QJsonArray& services = store.collection(QStringLiteral("services"));
        const qsizetype at = scheduling::indexOf(services, r.params.value(QStringLiteral("id")));
        if (at < 0) {
            return scheduling::refuse(404, QStringLiteral("Service not found"));
        }
        QJsonObject patch = r.jsonObject();
        patch.remove(QStringLiteral("provider"));
        // The membership is the service's to keep: its positions are not the client's.
        patch.remove(QStringLiteral("catalogs"));
        // The merge starts from the stored service, so its "catalogs" survive and withMembership
        // can keep the positions it already had.
        const QJsonObject before = services.at(at).toObject();
        QJsonObject service = scheduling::merged(before, patch);
        // Once the list is sent it decides alone. If the old "catalogId" stayed, membershipOf
        // would fall back to it for an empty list, and the service could not be taken out of its
        // last category.
        if (patch.contains(QStringLiteral("catalogIds"))) {
            service.remove(QStringLiteral("catalogId"));
        }
        if (const auto error = checkService(store, service)) {
            return scheduling::refuse(400, *error);
        }
        service = withTime(withMembership(store, service, membershipOf(service)));
        // The index found above still holds, because nothing in between adds or removes a service.
        services.replace(at, service);
        return LocalReply::envelope(service);
    });

    router.on("DELETE", kProducts + QStringLiteral("/{id}"), [&store](const LocalRequest& r) {
        QJsonArray& services = store.collection(QStringLiteral("services"));
        const qsizetype at = scheduling::indexOf(services, r.params.value(QStringLiteral("id")));
        if (at < 0) {
            return scheduling::refuse(404, QStringLiteral("Service not found"));
        }
        // The other services are not renumbered. A gap does no harm, as positions are only
        // compared with one another.
        services.removeAt(at);
        return LocalReply::envelope(true);
    });

    router.on("GET", kCatalogs, [&store](const LocalRequest& r) {
        // Just the exact text "true" brings the services along; without the parameter the
        // categories come alone.
        const bool withProducts =
            r.query.queryItemValue(QStringLiteral("fetchProducts")) == QStringLiteral("true");
        QJsonArray out;
        for (const QJsonObject& c :
             sortedBy(store.collection(QStringLiteral("categories")), "order")) {
            out.append(categoryView(store, c, withProducts));
        }
        return LocalReply::envelope(out);
    });

    router.on("PUT", kCatalogs + QStringLiteral("/order"), [&store](const LocalRequest& r) {
        const QJsonArray ids = r.jsonObject().value(QStringLiteral("catalogIds")).toArray();
        QJsonArray& categories = store.collection(QStringLiteral("categories"));
        // The ids are checked before the first write, so one unknown id refuses the request and
        // leaves the old order whole.
        for (const QJsonValue& id : ids) {
            if (scheduling::indexOf(categories, id.toString()) < 0) {
                return scheduling::refuse(404,
                                          QStringLiteral("Category not found: ") + id.toString());
            }
        }
        if (ids.isEmpty()) {
            return scheduling::refuse(400, QStringLiteral("catalogIds are required"));
        }
        // Categories left out keep their relative order after the listed ones.
        int next = static_cast<int>(ids.size());
        // sortedBy returns a copy, so replacing records inside the loop does not disturb the walk
        // through the old order.
        for (const QJsonObject& c : sortedBy(categories, "order")) {
            const qsizetype at = scheduling::indexOf(categories, text(c, "id"));
            QJsonObject category = categories.at(at).toObject();
            // A listed category takes its index in the list, the others count on from the list's
            // length. From A, B, C, D with C and A listed, C gets 0, A 1, B 2 and D 3.
            const qsizetype listed = ids.toVariantList().indexOf(text(c, "id"));
            category.insert(QStringLiteral("order"),
                            listed >= 0 ? static_cast<int>(listed) : next++);
            categories.replace(at, category);
        }
        // The answer is the category that now stands first, with its services.
        const QJsonObject first = store.find(QStringLiteral("categories"), ids.first().toString());
        return LocalReply::envelope(categoryView(store, first));
    });

    router.on("POST", kCatalogs, [&store](const LocalRequest& r) {
        const QJsonObject body = r.jsonObject();
        if (text(body, "name").trimmed().isEmpty()) {
            return scheduling::refuse(400, QStringLiteral("The category name is required"));
        }
        QJsonArray& categories = store.collection(QStringLiteral("categories"));
        // The size is read before the append: after categories numbered 0, 1 and 2 the new one
        // gets 3.
        const QJsonObject category{
            {QStringLiteral("id"), scheduling::newId(store, QStringLiteral("cat"))},
            {QStringLiteral("name"), body.value(QStringLiteral("name"))},
            {QStringLiteral("description"), body.value(QStringLiteral("description"))},
            {QStringLiteral("order"), categories.size()}};
        categories.append(category);
        return LocalReply::envelope(categoryView(store, category));
    });

    router.on("PUT", kCatalogs + QStringLiteral("/{id}"), [&store](const LocalRequest& r) {
        const QString id = r.params.value(QStringLiteral("id"));
        QJsonArray& categories = store.collection(QStringLiteral("categories"));
        const qsizetype at = scheduling::indexOf(categories, id);
        if (at < 0) {
            return scheduling::refuse(404, QStringLiteral("Category not found"));
        }
        const QJsonObject body = r.jsonObject();
        // The mere presence of "productIds" makes this a reordering; a name or description in the
        // same body is then ignored.
        if (body.contains(QStringLiteral("productIds"))) {
            // The order of the category's services.
            QJsonArray& services = store.collection(QStringLiteral("services"));
            const QJsonArray ids = body.value(QStringLiteral("productIds")).toArray();
            // As with the category order, the whole list is checked before a position changes. A
            // service that exists but belongs elsewhere is refused too.
            for (const QJsonValue& pid : ids) {
                const qsizetype s = scheduling::indexOf(services, pid.toString());
                if (s < 0 || !membershipOf(services.at(s).toObject()).contains(id)) {
                    return scheduling::refuse(
                        400, QStringLiteral("Service not in this category: ") + pid.toString());
                }
            }
            int next = static_cast<int>(ids.size());
            // servicesOf gives the members in their old order, so those left out follow the listed
            // ones in that order. With s1, s2, s3 and only s3 listed, s3 gets 0, s1 gets 1 and s2
            // gets 2.
            for (const QJsonValue& v : servicesOf(store, id)) {
                const qsizetype s = scheduling::indexOf(services, text(v.toObject(), "id"));
                const qsizetype listed = ids.toVariantList().indexOf(text(v.toObject(), "id"));
                services.replace(s, positionedIn(services.at(s).toObject(), id,
                                                 listed >= 0 ? static_cast<int>(listed) : next++));
            }
        } else {
            if (text(body, "name").trimmed().isEmpty()) {
                return scheduling::refuse(400, QStringLiteral("The category name is required"));
            }
            QJsonObject category = categories.at(at).toObject();
            category.insert(QStringLiteral("name"), body.value(QStringLiteral("name")));
            // The description is replaced along with the name: a body without one gives an
            // undefined value, and inserting that removes the stored key.
            category.insert(QStringLiteral("description"),
                            body.value(QStringLiteral("description")));
            categories.replace(at, category);
        }
        // Read again from the collection so that the answer shows the changes just made.
        return LocalReply::envelope(categoryView(store, categories.at(at).toObject()));
    });

    router.on("DELETE", kCatalogs + QStringLiteral("/{id}"), [&store](const LocalRequest& r) {
        const QString id = r.params.value(QStringLiteral("id"));
        QJsonArray& categories = store.collection(QStringLiteral("categories"));
        const qsizetype at = scheduling::indexOf(categories, id);
        if (at < 0) {
            return scheduling::refuse(404, QStringLiteral("Category not found"));
        }
        categories.removeAt(at);
        // The services stay; only their membership of the category goes.
        QJsonArray& services = store.collection(QStringLiteral("services"));
        // Replacing at an index leaves the size as it is, so the loop can write while it runs.
        for (qsizetype i = 0; i < services.size(); ++i) {
            QJsonObject service = services.at(i).toObject();
            QStringList ids = membershipOf(service);
            // removeAll returns how many ids it took out, so services outside the category are not
            // rewritten. For a service in c1 and c2, deleting c1 makes c2 its "catalogId", and it
            // keeps its position there.
            if (ids.removeAll(id) > 0) {
                services.replace(i, withMembership(store, service, ids));
            }
        }
        return LocalReply::envelope(true);
    });
}
