#pragma once

class LocalRouter;
class LocalStore;

// The scheduling platform's appointment, blocked-time, kiosk check-in, customer history
// and month-count operations, over the store's "appointments" (one record per item;
// items of one booking share "appointmentId", the main item has metadata "isMain").
void registerSchedulingRoutes(LocalRouter& router, LocalStore& store);
