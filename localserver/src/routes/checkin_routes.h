#pragma once

class LocalRouter;
class LocalStore;

// The kiosk's appointment operations: the range search (every status), the check-in (a
// waiting booking that counts as a visit and, when the shop adds points for check-ins,
// earns them) and the status update of today's bookings (an empty list is accepted).
// Registered before the scheduling routes, which answer the same paths otherwise.
void registerCheckinRoutes(LocalRouter& router, LocalStore& store);
