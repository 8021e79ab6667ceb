#pragma once

class LocalRouter;
class LocalStore;

// The service catalogue: services ("products") and categories ("catalogs") with their
// order. The category update and the order of a category's services share one verb and
// path; the body tells them apart.
void registerCatalogRoutes(LocalRouter& router, LocalStore& store);
