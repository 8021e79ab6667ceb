#pragma once

class LocalRouter;
class LocalStore;

// The checkout service: a draft for a booking never checked out, the checkout's status
// moves (payment, close with a ticket, reopen), and the customer's points at the first
// close.
void registerCheckoutRoutes(LocalRouter& router, LocalStore& store);
