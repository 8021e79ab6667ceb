/*
 * Fills the router by calling one register function per area, each with the same router and store.
 * The order of the calls matters where two patterns fit the same path, since the router runs the
 * first one added: with "/a/{id}" ahead of "/a/b", a request for "/a/b" reaches the {id} handler.
 */
#include "route_table.h"

#include "local_router.h"
#include "local_store.h"
#include "routes/document_routes.h"
#include "routes/auth_session_routes.h"
#include "routes/audit_routes.h"
#include "routes/auth_routes.h"
#include "routes/auth_customer_routes.h"
#include "routes/auth_settings_routes.h"
#include "routes/credit_routes.h"
#include "routes/identity_routes.h"
#include "routes/notification_routes.h"
#include "routes/payment_provider_routes.h"
#include "routes/permission_routes.h"
#include "routes/pos_routes.h"
#include "routes/review_routes.h"
#include "routes/tenant_routes.h"
#include "routes/tenant_photo_routes.h"
#include "routes/user_routes.h"
#include "routes/health_routes.h"
#include "routes/timezone_routes.h"

// LocalServer calls this in its constructor, so routes added later through its router() come after
// these and can't take over a path that one of these already matches.
void registerRoutes(LocalRouter& router, LocalStore& store) {
    registerHealthRoutes(router, store);
    registerAuthSessionRoutes(router, store);
    registerTimezoneRoutes(router, store);
    registerDocumentRoutes(router, store);
    registerAuditRoutes(router, store);
    registerAuthRoutes(router, store);
    registerAuthCustomerRoutes(router, store);
    registerAuthSettingsRoutes(router, store);
    registerCreditRoutes(router, store);
    registerIdentityRoutes(router, store);
    registerNotificationRoutes(router, store);
    registerPaymentProviderRoutes(router, store);
    registerPermissionRoutes(router, store);
    registerPosRoutes(router, store);
    registerReviewRoutes(router, store);
    registerTenantRoutes(router, store);
    registerTenantPhotoRoutes(router, store);
    registerUserRoutes(router, store);
}
