#pragma once

#include <QJsonValue>

#include "app/app_version.h"
#include "core/api/rest_client.h"
#include "models/permission/permission_user_info.h"

// The REST client of the permission gateway: staff permissions, the passcode check and the latest
// version. Base URL: Config::permissionServiceUrl().
class PermissionClient : public RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<BaseResponse<PermissionUserInfo>> getStaffPermission(QString providerId) const;
    QCoro::Task<BaseResponse<QJsonValue>> saveStaffPermission(PermissionUserInfo info) const;
    // The passcode goes in the query, where the gateway expects it; the console log masks it.
    QCoro::Task<BaseResponse<QJsonValue>> verifyPasscode(QString passcode,
                                                         QString permission) const;
    QCoro::Task<BaseResponse<AppVersion>> getVersion() const;
};
