#pragma once

#include "screens/services/api/rest_client.h"

// The REST client of the authentication API: sign-in, sign-up, passwords and the tenant settings
// under the same base URL. Base URL: Config::baseAuthUrl().
class AuthApiClient : public RestClient {
public:
    using RestClient::RestClient;
};
