#include "routes/catalog_routes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

#include "local_router.h"
#include "local_store.h"
#include "routes/scheduling_support.h"

namespace {

const QString kProducts = QStringLiteral("/scheduling/v3/scheduling/products");
const QString kCatalogs = QStringLiteral("/scheduling/v3/scheduling/catalogs");

QString text(const QJsonObject& o, const char* key) {
    return o.value(QLatin1String(key)).toString();
}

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

// The category's services in their position order.
QJsonArray servicesOf(const LocalStore& store, const QString& catalogId) {
    QJsonArray out;
    for (const QJsonObject& s :
         sortedBy(store.collection(QStringLiteral("services")), "productPosition")) {
        if (text(s, "catalogId") == catalogId) {
            QJsonObject service = s;
            service.insert(
                QStringLiteral("catalogName"),
                store.find(QStringLiteral("categories"), catalogId).value(QStringLiteral("name")));
            out.append(service);
        }
    }
    return out;
}

QJsonObject categoryView(const LocalStore& store, QJsonObject category, bool withProducts = true) {
    category.remove(QStringLiteral("order"));
    if (withProducts) {
        category.insert(QStringLiteral("products"), servicesOf(store, text(category, "id")));
    }
    return category;
}

// Places a service at a position of its category (both in "productPosition" and in its
// catalog entry).
QJsonObject positioned(QJsonObject service, int position) {
    service.insert(QStringLiteral("productPosition"), position);
    service.insert(QStringLiteral("catalogIds"),
                   QJsonArray{service.value(QStringLiteral("catalogId"))});
    service.insert(
        QStringLiteral("catalogs"),
        QJsonArray{QJsonObject{{QStringLiteral("id"), service.value(QStringLiteral("catalogId"))},
                               {QStringLiteral("position"), position}}});
    return service;
}

// Checks a service body; gives the error text or none.
std::optional<QString> checkService(const LocalStore& store, const QJsonObject& service) {
    if (text(service, "name").trimmed().isEmpty()) {
        return QStringLiteral("The service name is required");
    }
    const QString catalogId = text(service, "catalogId");
    if (!catalogId.isEmpty() && store.find(QStringLiteral("categories"), catalogId).isEmpty()) {
        return QStringLiteral("Category not found");
    }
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
        for (const QJsonObject& c :
             sortedBy(store.collection(QStringLiteral("categories")), "order")) {
            for (const QJsonValue& s : servicesOf(store, text(c, "id"))) {
                all.append(s);
            }
        }
        for (const QJsonValue& v : store.collection(QStringLiteral("services"))) {
            if (text(v.toObject(), "catalogId").isEmpty()) {
                all.append(v);
            }
        }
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
        service.insert(QStringLiteral("id"), scheduling::newId(store, QStringLiteral("svc")));
        const int position = static_cast<int>(servicesOf(store, text(service, "catalogId")).size());
        service = positioned(service, position);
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
        const QJsonObject before = services.at(at).toObject();
        QJsonObject service = scheduling::merged(before, patch);
        if (const auto error = checkService(store, service)) {
            return scheduling::refuse(400, *error);
        }
        if (text(service, "catalogId") != text(before, "catalogId")) {
            service = positioned(
                service, static_cast<int>(servicesOf(store, text(service, "catalogId")).size()));
        }
        services.replace(at, service);
        return LocalReply::envelope(service);
    });

    router.on("DELETE", kProducts + QStringLiteral("/{id}"), [&store](const LocalRequest& r) {
        QJsonArray& services = store.collection(QStringLiteral("services"));
        const qsizetype at = scheduling::indexOf(services, r.params.value(QStringLiteral("id")));
        if (at < 0) {
            return scheduling::refuse(404, QStringLiteral("Service not found"));
        }
        services.removeAt(at);
        return LocalReply::envelope(true);
    });

    router.on("GET", kCatalogs, [&store](const LocalRequest& r) {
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
        for (const QJsonObject& c : sortedBy(categories, "order")) {
            const qsizetype at = scheduling::indexOf(categories, text(c, "id"));
            QJsonObject category = categories.at(at).toObject();
            const qsizetype listed = ids.toVariantList().indexOf(text(c, "id"));
            category.insert(QStringLiteral("order"),
                            listed >= 0 ? static_cast<int>(listed) : next++);
            categories.replace(at, category);
        }
        const QJsonObject first = store.find(QStringLiteral("categories"), ids.first().toString());
        return LocalReply::envelope(categoryView(store, first));
    });

    router.on("POST", kCatalogs, [&store](const LocalRequest& r) {
        const QJsonObject body = r.jsonObject();
        if (text(body, "name").trimmed().isEmpty()) {
            return scheduling::refuse(400, QStringLiteral("The category name is required"));
        }
        QJsonArray& categories = store.collection(QStringLiteral("categories"));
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
        if (body.contains(QStringLiteral("productIds"))) {
            // The order of the category's services.
            QJsonArray& services = store.collection(QStringLiteral("services"));
            const QJsonArray ids = body.value(QStringLiteral("productIds")).toArray();
            for (const QJsonValue& pid : ids) {
                const qsizetype s = scheduling::indexOf(services, pid.toString());
                if (s < 0 || text(services.at(s).toObject(), "catalogId") != id) {
                    return scheduling::refuse(
                        400, QStringLiteral("Service not in this category: ") + pid.toString());
                }
            }
            int next = static_cast<int>(ids.size());
            for (const QJsonValue& v : servicesOf(store, id)) {
                const qsizetype s = scheduling::indexOf(services, text(v.toObject(), "id"));
                const qsizetype listed = ids.toVariantList().indexOf(text(v.toObject(), "id"));
                services.replace(s, positioned(services.at(s).toObject(),
                                               listed >= 0 ? static_cast<int>(listed) : next++));
            }
        } else {
            if (text(body, "name").trimmed().isEmpty()) {
                return scheduling::refuse(400, QStringLiteral("The category name is required"));
            }
            QJsonObject category = categories.at(at).toObject();
            category.insert(QStringLiteral("name"), body.value(QStringLiteral("name")));
            category.insert(QStringLiteral("description"),
                            body.value(QStringLiteral("description")));
            categories.replace(at, category);
        }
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
        // The category's services go with it.
        QJsonArray& services = store.collection(QStringLiteral("services"));
        for (qsizetype i = services.size() - 1; i >= 0; --i) {
            if (text(services.at(i).toObject(), "catalogId") == id) {
                services.removeAt(i);
            }
        }
        return LocalReply::envelope(true);
    });
}
