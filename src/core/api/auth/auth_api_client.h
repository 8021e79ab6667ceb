#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <optional>

#include "core/api/rest_client.h"
#include "models/appointment/appointment_model.h"
#include "models/auth/confirm_otp.h"
#include "models/auth/login_model.h"
#include "models/auth/sign_up_dto.h"
#include "models/blacklist/req_blacklist.h"
#include "models/checkout/checkout_dto.h"
#include "models/customer/customer_model.h"
#include "models/customer/history_data_dto.h"
#include "models/customer/history_req_dto.h"
#include "models/paging_response/auth_paging_response.h"
#include "models/point_reward/point_req_dto.h"
#include "models/point_reward/reward_req_dto.h"
#include "models/social_media/social_media_model.h"
#include "models/subdomain/subdomain_dto.h"
#include "models/subdomain/subdomain_req_dto.h"

// The REST client of the authentication API: sign-in, sign-up, passwords and the tenant settings
// under the same base URL. Base URL: Config::baseAuthUrl(). The token refresh is sent by the HTTP
// client itself, not from here.
class AuthApiClient : public RestClient {
public:
    using RestClient::RestClient;

    // Sign-in, sign-up and password reset.
    QCoro::Task<BaseResponse<LoginModel>> login(QJsonObject body) const;
    QCoro::Task<BaseResponse<SignUpDTO>> signup(SignUpDTO account) const;
    QCoro::Task<BaseResponse<QJsonValue>> confirmOpt(ConfirmOTP code) const;
    QCoro::Task<BaseResponse<QJsonValue>> resendOpt(QJsonObject body) const;
    QCoro::Task<BaseResponse<QString>> forgotPassword(QJsonObject body) const;
    QCoro::Task<BaseResponse<QString>> sendCodeVerify(QJsonObject body) const;
    QCoro::Task<BaseResponse<QString>> changePassword(QJsonObject body) const;

    // Tenant settings of the signed-in shop (the blacklist path is spelt "backlist").
    QCoro::Task<BaseResponse<ReqBlacklist>> getBlacklist() const;
    QCoro::Task<BaseResponse<bool>> setBlacklist(ReqBlacklist blacklist) const;
    QCoro::Task<BaseResponse<SocialMediaResponse>> getInfoMediaSocial() const;
    QCoro::Task<BaseResponse<QJsonValue>> updateInfoMediaSocial(QJsonObject body) const;
    QCoro::Task<BaseResponse<QString>> getQRCode() const;
    QCoro::Task<BaseResponse<PointReqDTO>> getPoints(QString shopId) const;
    QCoro::Task<BaseResponse<QJsonValue>> updatePoints(PointReqDTO points, QString shopId) const;
    QCoro::Task<BaseResponse<RewardReqDTO>> getRewards(QString shopId) const;
    QCoro::Task<BaseResponse<QJsonValue>> updateRewards(RewardReqDTO reward, QString shopId) const;

    // Customers, point history and checkout. Pages count from 1; a null keyword is sent as
    // the bare key "keyword".
    QCoro::Task<BaseResponse<AuthPagingResponse<CustomerModel>>> getCustomers(
        int page, int size, std::optional<QString> keyword) const;
    QCoro::Task<BaseResponse<QList<HistoryDataDTO>>> getHistoryPointCustomer(
        HistoryReqDTO request) const;
    QCoro::Task<BaseResponse<CheckoutDTO>> checkout(QString appointmentId) const;
    QCoro::Task<BaseResponse<AppointmentModel>> goTheAppointment(CheckoutDTO checkout) const;
    QCoro::Task<BaseResponse<CheckoutDTO>> updateTheAppointment(QString checkoutId,
                                                                CheckoutDTO checkout) const;

    // The booking site's alias.
    QCoro::Task<BaseResponse<SubdomainResDTO>> getSubdomain() const;
    QCoro::Task<BaseResponse<SubdomainDTO>> updateSubdomain(SubdomainReqDTO alias) const;
    QCoro::Task<BaseResponse<QJsonValue>> updateStatus(SubdomainReqDTO alias) const;
};
