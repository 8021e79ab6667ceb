#include "route_table.h"

#include "local_router.h"
#include "local_store.h"
#include "routes/document_routes.h"
#include "routes/auth_session_routes.h"
#include "routes/health_routes.h"
#include "routes/timezone_routes.h"

void registerRoutes(LocalRouter& router, LocalStore& store) {
    registerHealthRoutes(router, store);
    registerAuthSessionRoutes(router, store);
    registerTimezoneRoutes(router, store);
    registerDocumentRoutes(router, store);
}
