#pragma once

#include <optional>

#include "core/api/rest_client.h"
#include "models/activity/activity_dto.h"

// The REST client of the audit trail (on the tenant service's base URL).
// Base URL: Config::reviewServiceUrl().
class AuditApiClient : public RestClient {
public:
    using RestClient::RestClient;

    // One page of the shop's trail: "limit", then "cursor" only when one is given.
    QCoro::Task<BaseResponse<AuditTrailResponseDto>> getAuditTrail(std::optional<QString> cursor,
                                                                   int limit) const;
    // The trail of one resource ("appointment" and its id).
    QCoro::Task<BaseResponse<AuditTrailResponseDto>> getResourceTrail(QString resourceId,
                                                                      QString resourceType) const;
};
