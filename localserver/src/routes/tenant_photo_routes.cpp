#include "routes/tenant_photo_routes.h"

#include <QJsonDocument>
#include <functional>

#include "local_router.h"
#include "local_store.h"
#include "routes/route_support.h"

using namespace route_support;

namespace {

const QString kPhotos = QStringLiteral("photos");

LocalReply withShop(LocalStore& store, const LocalRequest& r,
                    const std::function<void(QJsonObject&)>& change) {
    auto shop = shopById(store, r.params.value(QStringLiteral("shopId")));
    if (!shop) {
        return LocalReply::failure(404, QStringLiteral("Shop not found"));
    }
    change(*shop);
    saveShop(store, *shop);
    return LocalReply::envelope(*shop);
}

}  // namespace

void registerTenantPhotoRoutes(LocalRouter& router, LocalStore& store) {
    const QString shopPath = QStringLiteral("/api/v3/tenant/shops/{shopId}");

    router.on("POST", shopPath + QStringLiteral("/photo"), [&store](const LocalRequest& r) {
        const QString url = r.jsonObject().value(QStringLiteral("url")).toString();
        return withShop(store, r, [&url](QJsonObject& shop) {
            QJsonArray photos = shop.value(kPhotos).toArray();
            if (!url.isEmpty() && !photos.contains(url)) {
                photos.append(url);
            }
            shop.insert(kPhotos, photos);
        });
    });

    router.on("PUT", shopPath + QStringLiteral("/photos"), [&store](const LocalRequest& r) {
        const QString url = r.jsonObject().value(QStringLiteral("url")).toString();
        return withShop(store, r, [&url](QJsonObject& shop) {
            QJsonArray photos = shop.value(kPhotos).toArray();
            for (qsizetype i = photos.size() - 1; i >= 0; --i) {
                if (photos.at(i).toString() == url) {
                    photos.removeAt(i);
                }
            }
            shop.insert(kPhotos, photos);
        });
    });

    // The body is the JSON text of the photo list in its new order.
    router.on("PUT", shopPath + QStringLiteral("/photos/position"),
              [&store](const LocalRequest& r) {
                  const QJsonDocument doc = QJsonDocument::fromJson(r.body);
                  if (!doc.isArray()) {
                      return LocalReply::failure(
                          422, QStringLiteral("The body must be a list of photos"));
                  }
                  return withShop(store, r,
                                  [&doc](QJsonObject& shop) { shop.insert(kPhotos, doc.array()); });
              });
}
