#pragma once

#include <QList>

#include "models/timezone/timezone_dto.h"
#include "screens/services/api/rest_client.h"

// The REST client of the scheduling platform: appointments, blocked time, check-in, month counts,
// conversations, time zones, staff, working hours, time off, services and categories. Base URL:
// Config::apiPlatformPlumeoAIURL().
class PlatformPlumeoAIClient : public RestClient {
public:
    using RestClient::RestClient;

    // GET "/scheduling/v3/scheduling/timezones": the platform's list of time zones.
    QCoro::Task<BaseResponse<QList<TimezoneDTO>>> getTimezones() const;
};
