/*
 * Fetches the platform's time zones with one GET, sent through the inherited call and read as a
 * list.
 */
#include "screens/services/api/platform_plumeo_ai/platform_plumeo_ai_client.h"

#include "models/base/payload_readers.h"

QCoro::Task<BaseResponse<QList<TimezoneDTO>>> PlatformPlumeoAIClient::getTimezones() const {
    RestRequest request{"GET", QStringLiteral("/scheduling/v3/scheduling/timezones")};
    co_return co_await call(std::move(request), payload::List<TimezoneDTO>{});
}
