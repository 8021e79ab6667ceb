/*
 * Answers a health check with a fixed status and the shop id, which is read from the store at the
 * time of the request.
 */
#include "routes/health_routes.h"

#include <QJsonObject>

#include "local_router.h"
#include "local_store.h"

void registerHealthRoutes(LocalRouter& router, LocalStore& store) {
    router.on("GET", QStringLiteral("/health"), [&store](const LocalRequest&) {
        return LocalReply::envelope(
            QJsonObject{{QStringLiteral("status"), QStringLiteral("up")},
                        {QStringLiteral("shopId"), store.shop().value(QStringLiteral("id"))}});
    });
}
