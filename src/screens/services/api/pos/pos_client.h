#pragma once

#include "screens/services/api/rest_client.h"

// The REST client of the point of sale: payroll reports.
// Base URL: Config::posUrl().
class POSClient : public RestClient {
public:
    using RestClient::RestClient;
};
