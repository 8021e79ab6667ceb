#pragma once

#include "screens/services/api/rest_client.h"

// The REST client of the AI assistant's conversation messages.
// Base URL: Config::messageUrl().
class MessageApiClient : public RestClient {
public:
    using RestClient::RestClient;
};
