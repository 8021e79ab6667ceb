#pragma once

#include "screens/services/api/rest_client.h"

// The REST client of the permission gateway: staff permissions, the passcode check and the latest
// version. Base URL: Config::permissionServiceUrl().
class PermissionClient : public RestClient {
public:
    using RestClient::RestClient;
};
