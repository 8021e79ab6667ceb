#pragma once

#include "screens/services/api/rest_client.h"

// The REST client of the audit trail (on the tenant service's base URL).
// Base URL: Config::reviewServiceUrl().
class AuditApiClient : public RestClient {
public:
    using RestClient::RestClient;
};
