#pragma once

class LocalRouter;
class LocalStore;

// The scheduling platform's staff ("providers") operations: list, detail, create,
// update, order, login password, services and working hours over a date range.
void registerStaffRoutes(LocalRouter& router, LocalStore& store);
