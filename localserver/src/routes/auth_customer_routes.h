#pragma once

class LocalRouter;
class LocalStore;

// Under the authentication API: the customer list (pages from 1, keyword search), a
// customer's points history and the checkout of an appointment.
void registerAuthCustomerRoutes(LocalRouter& router, LocalStore& store);
