/*
 * Registers the routes that edit the photo list kept in a shop's "metadata". The handlers read the
 * request and pass withShop a small change function; withShop loads the shop, applies the change
 * to the list, saves the record and answers with the whole updated shop. The handlers hold a
 * reference to the store, so it must outlive the router.
 */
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
                    const std::function<void(QJsonArray&)>& change) {
    auto shop = shopById(store, r.params.value(QStringLiteral("shopId")));
    if (!shop) {
        return LocalReply::failure(404, QStringLiteral("Shop not found"));
    }
    // The photos are a setting of the shop ("metadata" "photos").
    QJsonObject metadata = shop->value(QStringLiteral("metadata")).toObject();
    QJsonArray photos = metadata.value(kPhotos).toArray();
    // The list is a copy, so it has to go back into metadata, and metadata into the shop, before
    // saving. A shop without photos starts from an empty list.
    change(photos);
    metadata.insert(kPhotos, photos);
    shop->insert(QStringLiteral("metadata"), metadata);
    saveShop(store, *shop);
    return LocalReply::envelope(*shop);
}

}  // namespace

void registerTenantPhotoRoutes(LocalRouter& router, LocalStore& store) {
    const QString shopPath = QStringLiteral("/api/v3/tenant/shops/{shopId}");

    router.on("POST", shopPath + QStringLiteral("/photo"), [&store](const LocalRequest& r) {
        const QString url = r.jsonObject().value(QStringLiteral("url")).toString();
        if (url.isEmpty()) {
            return LocalReply::failure(422, QStringLiteral("The photo needs an address"));
        }
        return withShop(store, r, [&url](QJsonArray& photos) {
            if (!photos.contains(url)) {
                photos.append(url);
            }
        });
    });

    router.on("PUT", shopPath + QStringLiteral("/photos"), [&store](const LocalRequest& r) {
        const QString url = r.jsonObject().value(QStringLiteral("url")).toString();
        return withShop(store, r, [&url](QJsonArray& photos) {
            // Walks backwards because removeAt shifts later items down: with [a, b, b] and b to
            // remove, indexes 2 and 1 go and a stays.
            for (qsizetype i = photos.size() - 1; i >= 0; --i) {
                if (photos.at(i).toString() == url) {
                    photos.removeAt(i);
                }
            }
        });
    });

    // The body is the JSON text of the photo list in its new order.
    router.on("PUT", shopPath + QStringLiteral("/photos/position"),
              [&store](const LocalRequest& r) {
                  const QJsonDocument doc = QJsonDocument::fromJson(r.body);
                  // Text that is not JSON parses to a null document and is refused here too; an
                  // empty list passes and clears the photos.
                  if (!doc.isArray()) {
                      return LocalReply::failure(
                          422, QStringLiteral("The body must be a list of photos"));
                  }
                  return withShop(store, r, [&doc](QJsonArray& photos) { photos = doc.array(); });
              });
}
