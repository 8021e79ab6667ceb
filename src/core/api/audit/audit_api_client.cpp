/*
 * Fetches audit entries with GET requests under one path and decodes both kinds of reply into the
 * same DTO through call().
 */
#include "core/api/audit/audit_api_client.h"

#include "models/base/payload_readers.h"

namespace {

const QString kTrail = QStringLiteral("/api/v3/audit/trail");

}  // namespace

QCoro::Task<BaseResponse<AuditTrailResponseDto>> AuditApiClient::getAuditTrail(
    std::optional<QString> cursor, int limit) const {
    RestRequest request{"GET", kTrail, {{QStringLiteral("limit"), limit}}};
    // Without a cursor the parameter is left out entirely, not sent empty.
    if (cursor) {
        request.query.append({QStringLiteral("cursor"), *cursor});
    }
    co_return co_await call(std::move(request), payload::Record<AuditTrailResponseDto>{});
}

QCoro::Task<BaseResponse<AuditTrailResponseDto>> AuditApiClient::getResourceTrail(
    QString resourceId, QString resourceType) const {
    // The path puts the type before the id, the reverse of the parameters; both are QString, so
    // swapped arguments still compile.
    RestRequest request{"GET", kTrail + QLatin1Char('/') + rest_path::param(resourceType) +
                                   QLatin1Char('/') + rest_path::param(resourceId)};
    co_return co_await call(std::move(request), payload::Record<AuditTrailResponseDto>{});
}
