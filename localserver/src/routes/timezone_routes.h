#pragma once

class LocalRouter;
class LocalStore;

// GET /scheduling/v3/scheduling/timezones: the platform's list of time zones.
void registerTimezoneRoutes(LocalRouter& router, LocalStore& store);
