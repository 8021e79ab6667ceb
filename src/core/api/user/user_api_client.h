#pragma once

#include <QJsonValue>

#include "core/api/rest_client.h"

// The REST client of the user service: the phone verification code.
// Base URL: Config::userServiceUrl().
class UserApiClient : public RestClient {
public:
    using RestClient::RestClient;

    // Asks for a code for the phone ("1" followed by its digits). The answer has no envelope:
    // its decoded value is given as it is (a JSON value, a text, or none for no body).
    QCoro::Task<QJsonValue> getOtp(QString phone) const;
};
