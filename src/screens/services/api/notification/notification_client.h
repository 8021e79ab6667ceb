#pragma once

#include "screens/services/api/rest_client.h"

// The REST client of the notification gateway: in-app notifications.
// Base URL: Config::notificationUrl().
class NotificationClient : public RestClient {
public:
    using RestClient::RestClient;
};
