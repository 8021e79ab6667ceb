#pragma once

class LocalRouter;
class LocalStore;

// The shop's photos: adding an uploaded photo's address, removing one and reordering them.
void registerTenantPhotoRoutes(LocalRouter& router, LocalStore& store);
