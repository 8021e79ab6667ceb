#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <optional>

#include "core/api/rest_client.h"
#include "models/customer/visit_customer_model.h"
#include "models/google_review/res_google_review3.h"
#include "models/google_review/review_reply_model.h"
#include "models/shop/register_shop_dto.h"
#include "models/shop/shop_model.h"
#include "models/staff/staff_model.h"

// The REST client of the tenant and review service: shops and shop users, customers' visit
// data and points, registration, photos, the passcode, credits, the point-of-sale link and
// reviews. Base URL: Config::reviewServiceUrl().
class ReviewApiClient : public RestClient {
public:
    using RestClient::RestClient;

    // Shops and shop users.
    QCoro::Task<BaseResponse<QList<ShopModel>>> getMyShops() const;
    QCoro::Task<BaseResponse<QList<ShopModel>>> getListShopsWithStaff(QString loginUserId) const;
    QCoro::Task<BaseResponse<ShopModel>> getInfoShop(QString shopId) const;
    // A partial update: the service keeps every key that the body leaves out.
    QCoro::Task<BaseResponse<QJsonValue>> updateInfoShop(QString shopId, QJsonObject body) const;
    QCoro::Task<BaseResponse<RegisterShopDTO>> registerShop(RegisterShopDTO shop) const;
    // The signed-in staff member's own shop-user record, as a list.
    QCoro::Task<BaseResponse<QList<StaffModel>>> getDetailStaffRoleStaff(QString shopId,
                                                                         QString staffId) const;
    QCoro::Task<BaseResponse<QJsonValue>> checkPasscode(QString passcode) const;
    QCoro::Task<BaseResponse<QJsonValue>> getCredits(QString shopId) const;

    // Customers of a shop.
    QCoro::Task<BaseResponse<VisitCustomerModel>> getVisitCustomer(QString shopId,
                                                                   QString customerId) const;
    QCoro::Task<BaseResponse<VisitCustomerModel>> updateCustomerNote(QJsonObject body,
                                                                     QString customerId,
                                                                     QString shopId) const;
    QCoro::Task<BaseResponse<QJsonValue>> updatePoint(QString shopId, QString customerId,
                                                      QJsonObject body) const;

    // Photos.
    QCoro::Task<BaseResponse<QJsonValue>> uploadImage(QJsonObject body, QString shopId) const;
    QCoro::Task<BaseResponse<QJsonValue>> uploadPhoto(QJsonObject body, QString shopId) const;
    QCoro::Task<BaseResponse<QJsonValue>> deletePhoto(QJsonObject body, QString shopId) const;
    // `body` is the JSON text of the reordered photo list, sent unchanged.
    QCoro::Task<BaseResponse<ShopModel>> updatePhotosPosition(QString body, QString shopId) const;

    // Point of sale.
    QCoro::Task<BaseResponse<QJsonValue>> getVerifyPostSync() const;
    QCoro::Task<BaseResponse<QJsonValue>> posSync(QJsonObject body) const;
    QCoro::Task<BaseResponse<QJsonValue>> shopSync(QJsonObject body) const;

    // Reviews; the first page has no page token.
    QCoro::Task<BaseResponse<ResGoogleReview3>> getReviewsV2(
        QString shopId, std::optional<QString> pageToken) const;
    QCoro::Task<BaseResponse<ResReviewReplyModel>> replyReview(QJsonObject body) const;
    QCoro::Task<BaseResponse<QJsonValue>> deleteReplyReview(QJsonObject body) const;
};
