/*
 * Reads and saves staff permissions, checks a passcode against a permission and fetches the latest
 * version. Two answers are parsed into records; the save and the passcode check return raw JSON,
 * which the caller has to interpret.
 */
#include "core/api/permission/permission_client.h"

#include "models/base/payload_readers.h"

namespace {

const QString kPermissions = QStringLiteral("/api/v3/tenant/permissions");

}  // namespace

QCoro::Task<BaseResponse<PermissionUserInfo>> PermissionClient::getStaffPermission(
    QString providerId) const {
    RestRequest request{"GET", kPermissions, {{QStringLiteral("providerId"), providerId}}};
    co_return co_await call(std::move(request), payload::Record<PermissionUserInfo>{});
}

// Unlike getStaffPermission, this sends no providerId in the query, so only the body can tell
// whose permissions are saved.
QCoro::Task<BaseResponse<QJsonValue>> PermissionClient::saveStaffPermission(
    PermissionUserInfo info) const {
    RestRequest request{"POST", kPermissions, {}, false, RequestBody::ofJson(info.toJson())};
    co_return co_await call(std::move(request), payload::Raw{});
}

QCoro::Task<BaseResponse<QJsonValue>> PermissionClient::verifyPasscode(QString passcode,
                                                                       QString permission) const {
    RestRequest request{
        "GET",
        kPermissions + QStringLiteral("/check"),
        {{QStringLiteral("passcode"), passcode}, {QStringLiteral("permission"), permission}}};
    co_return co_await call(std::move(request), payload::Raw{});
}

// The version lives under the system path, so it does not build on kPermissions.
QCoro::Task<BaseResponse<AppVersion>> PermissionClient::getVersion() const {
    RestRequest request{"GET", QStringLiteral("/api/v3/system/version")};
    co_return co_await call(std::move(request), payload::Record<AppVersion>{});
}
