/*
 * Registers the request for a sign-up code: the phone parameter is reduced by phoneDigits, refused
 * with 400 below ten characters, and otherwise passed to issueCode. The handler holds the store by
 * reference, so the store must outlive it.
 */
#include "routes/user_routes.h"

#include "local_router.h"
#include "local_store.h"
#include "routes/route_support.h"
#include "routes/verification_codes.h"

void registerUserRoutes(LocalRouter& router, LocalStore& store) {
    router.on("GET", QStringLiteral("/verify"), [&store](const LocalRequest& r) {
        const QString phone =
            route_support::phoneDigits(r.query.queryItemValue(QStringLiteral("phone")));
        if (phone.size() < 10) {
            return LocalReply::text("Invalid phone number", 400);
        }
        route_support::issueCode(store, phone, QStringLiteral("sign-up"));
        return LocalReply::text("Verification code sent");
    });
}
