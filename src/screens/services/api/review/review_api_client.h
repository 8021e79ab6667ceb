#pragma once

#include "screens/services/api/rest_client.h"

// The REST client of the tenant and review service.
// Base URL: Config::reviewServiceUrl().
class ReviewApiClient : public RestClient {
public:
    using RestClient::RestClient;
};
