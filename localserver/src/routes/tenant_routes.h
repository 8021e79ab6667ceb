#pragma once

class LocalRouter;
class LocalStore;

// The tenant service: the shops of a user, shop records and their partial updates, shop
// registration, the staff member's own shop-user record, the shop passcode and credits,
// customers' visit records, notes and points, and the point-of-sale link.
void registerTenantRoutes(LocalRouter& router, LocalStore& store);
