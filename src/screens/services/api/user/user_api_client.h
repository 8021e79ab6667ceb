#pragma once

#include "screens/services/api/rest_client.h"

// The REST client of the user service: the phone verification code.
// Base URL: Config::userServiceUrl().
class UserApiClient : public RestClient {
public:
    using RestClient::RestClient;
};
