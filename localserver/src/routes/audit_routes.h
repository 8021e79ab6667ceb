#pragma once

class LocalRouter;
class LocalStore;

// The shop's audit trail, newest first, in pages by cursor, and the trail of one resource.
void registerAuditRoutes(LocalRouter& router, LocalStore& store);
