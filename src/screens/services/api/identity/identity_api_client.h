#pragma once

#include "screens/services/api/rest_client.h"

// The REST client of customer identity.
// Base URL: Config::identityApiPlatformPlumeoAIURL().
class IdentityApiClient : public RestClient {
public:
    using RestClient::RestClient;
};
