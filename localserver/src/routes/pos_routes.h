#pragma once

class LocalRouter;
class LocalStore;

// Payroll of the point of sale, computed from the completed appointments of the period: the
// whole shop (one record per staff member) and one staff member.
void registerPosRoutes(LocalRouter& router, LocalStore& store);
