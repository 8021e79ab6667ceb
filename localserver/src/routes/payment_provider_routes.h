#pragma once

class LocalRouter;
class LocalStore;

// A stand-in of the payment provider's card tokenisation, POST "/v1/payment_methods": a
// form-encoded card with HTTP Basic and a publishable key. A valid card gives a token with
// its last four digits and expiry; "4000000000000002" is declined (402). The card data is
// not kept.
void registerPaymentProviderRoutes(LocalRouter& router, LocalStore& store);
