#pragma once

#include "screens/services/api/rest_client.h"

// The REST client of text-message credits: saved cards and credit purchases (on the platform's base
// URL). Base URL: Config::apiPlatformPlumeoAIURL().
class CreditApiClient : public RestClient {
public:
    using RestClient::RestClient;
};
