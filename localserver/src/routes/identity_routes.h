#pragma once

class LocalRouter;
class LocalStore;

// The identity service's customers: by id, by phone (written in any form), creation (one
// customer per phone) and edits.
void registerIdentityRoutes(LocalRouter& router, LocalStore& store);
