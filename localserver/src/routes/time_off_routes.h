#pragma once

class LocalRouter;
class LocalStore;

// A staff member's time off: paged list, create, update, delete and the check of which
// stored appointments a planned time off would overlap.
void registerTimeOffRoutes(LocalRouter& router, LocalStore& store);
