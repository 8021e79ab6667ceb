#pragma once

class LocalRouter;
class LocalStore;

// Text-message credits: the shop's saved cards (tokens with last four digits and expiry,
// never card numbers) and credit purchases that add to the shop's balance.
void registerCreditRoutes(LocalRouter& router, LocalStore& store);
