/*
 * Answers a token refresh: a body whose "refreshToken" is missing, not a string or empty gets 401;
 * otherwise a numbered access token is recorded in the store and sent back.
 */
#include "routes/auth_session_routes.h"

#include <QJsonObject>

#include "local_router.h"
#include "local_store.h"

void registerAuthSessionRoutes(LocalRouter& router, LocalStore& store) {
    router.on("POST", QStringLiteral("/auth/refresh-token"), [&store](const LocalRequest& request) {
        const QJsonValue refresh = request.jsonObject().value(QStringLiteral("refreshToken"));
        if (!refresh.isString() || refresh.toString().isEmpty()) {
            return LocalReply::failure(401, QStringLiteral("Invalid refresh token"));
        }
        // Each refresh hands out a new token; the count lives with the session records.
        QJsonArray& issued = store.collection(QStringLiteral("issuedAccessTokens"));
        // The number is read before the append: with two tokens on record the next is "access-3".
        const QString token = QStringLiteral("access-%1").arg(issued.size() + 1);
        issued.append(token);
        return LocalReply::envelope(token);
    });
}
