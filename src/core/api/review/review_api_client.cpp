/*
 * Maps each operation of the tenant and review service to one request and one payload reader. A
 * method builds its request with the small helpers below, then awaits RestClient::call, which
 * sends it and reads the envelope. Record and list readers give typed models, while payload::Raw
 * leaves the payload as a JSON value for the caller to interpret. Ids placed in a path go through
 * rest_path::param, so a refused id ends the operation before anything is sent.
 */
#include "core/api/review/review_api_client.h"

#include "models/base/payload_readers.h"

namespace {

// Leaves the query empty and dropNullQuery false; a method that needs either sets it on the
// returned request before the call.
RestRequest get(const QString& path) {
    return RestRequest{"GET", path};
}

// The empty list and false only fill the query and dropNullQuery positions, so that the body lands
// in its own field.
RestRequest withBody(const QByteArray& method, const QString& path, const QJsonObject& body) {
    return RestRequest{method, path, {}, false, RequestBody::ofJson(body)};
}

// The shop-user path of one customer of a shop.
QString customerPath(const QString& shopId, const QString& customerId, const QString& leaf) {
    // Each id is encoded on its own, so a slash inside one cannot shift the other: shop "7" and
    // customer "a/b" give ".../7/customers/a%2Fb". The leaf is appended as it stands and must
    // bring its own leading slash.
    return QStringLiteral("/v3/tenant/shop-users/") + rest_path::param(shopId) +
           QStringLiteral("/customers/") + rest_path::param(customerId) + leaf;
}

// These paths begin with "/api", unlike those of customerPath, so the two prefixes cannot be
// exchanged.
QString shopPhotosPath(const QString& shopId, const QString& leaf) {
    return QStringLiteral("/api/v3/tenant/shops/") + rest_path::param(shopId) + leaf;
}

// A value placed into a query that the path text itself carries: encoded as a query
// component so that it cannot add or change other query pairs.
QString queryValue(const QString& value) {
    return QString::fromLatin1(url_encoding::queryComponent(value));
}

}  // namespace

QCoro::Task<BaseResponse<QList<ShopModel>>> ReviewApiClient::getMyShops() const {
    RestRequest request = get(QStringLiteral("/v3/tenant/shop-users/my-shops"));
    co_return co_await call(std::move(request), payload::List<ShopModel>{});
}

// Takes the user from the path, whereas getMyShops sends no id at all.
QCoro::Task<BaseResponse<QList<ShopModel>>> ReviewApiClient::getListShopsWithStaff(
    QString loginUserId) const {
    RestRequest request = get(QStringLiteral("/v3/tenant/shop-users/") +
                              rest_path::param(loginUserId) + QStringLiteral("/shops"));
    co_return co_await call(std::move(request), payload::List<ShopModel>{});
}

QCoro::Task<BaseResponse<ShopModel>> ReviewApiClient::getInfoShop(QString shopId) const {
    RestRequest request = get(QStringLiteral("/v3/tenant/shops/") + rest_path::param(shopId));
    co_return co_await call(std::move(request), payload::Record<ShopModel>{});
}

// The body is forwarded untouched, so the caller decides which keys are sent.
QCoro::Task<BaseResponse<QJsonValue>> ReviewApiClient::updateInfoShop(QString shopId,
                                                                      QJsonObject body) const {
    RestRequest request =
        withBody("PUT", QStringLiteral("/v3/tenant/shops/") + rest_path::param(shopId), body);
    co_return co_await call(std::move(request), payload::Raw{});
}

// The same type is used both ways: toJson writes the request and the record reader fills a new
// object from the reply.
QCoro::Task<BaseResponse<RegisterShopDTO>> ReviewApiClient::registerShop(
    RegisterShopDTO shop) const {
    RestRequest request = withBody("POST", QStringLiteral("/v3/tenant/register"), shop.toJson());
    co_return co_await call(std::move(request), payload::Record<RegisterShopDTO>{});
}

QCoro::Task<BaseResponse<QList<StaffModel>>> ReviewApiClient::getDetailStaffRoleStaff(
    QString shopId, QString staffId) const {
    // The query is part of the path text here, so request.query stays empty. The ids use
    // queryValue instead of rest_path::param, since they are not path segments and the refusal of
    // "." and ".." does not apply. The role is fixed, so callers cannot ask for another one.
    RestRequest request = get(QStringLiteral("/v3/tenant/shop-users?shop_id=") +
                              queryValue(shopId) + QStringLiteral("&user_id=") +
                              queryValue(staffId) + QStringLiteral("&role=ROLE_PROVIDER"));
    co_return co_await call(std::move(request), payload::List<StaffModel>{});
}

QCoro::Task<BaseResponse<QJsonValue>> ReviewApiClient::checkPasscode(QString passcode) const {
    RestRequest request = get(QStringLiteral("/v3/tenant/shop/check-passcode"));
    // The passcode enters the query list without encoding at this point. As dropNullQuery stays
    // false, the pair is kept even for an empty passcode.
    request.query = {{QStringLiteral("passcode"), passcode}};
    co_return co_await call(std::move(request), payload::Raw{});
}

QCoro::Task<BaseResponse<QJsonValue>> ReviewApiClient::getCredits(QString shopId) const {
    RestRequest request = get(QStringLiteral("/v3/tenant/shops/") + rest_path::param(shopId) +
                              QStringLiteral("/credit"));
    co_return co_await call(std::move(request), payload::Raw{});
}

// Reads the same address that updateCustomerNote writes, and both give the same model.
QCoro::Task<BaseResponse<VisitCustomerModel>> ReviewApiClient::getVisitCustomer(
    QString shopId, QString customerId) const {
    RestRequest request = get(customerPath(shopId, customerId, QStringLiteral("/metadata")));
    co_return co_await call(std::move(request), payload::Record<VisitCustomerModel>{});
}

// Here customerId comes before shopId, the reverse of getVisitCustomer, updatePoint and
// customerPath. Both are strings, so a swapped call would compile and address another resource.
QCoro::Task<BaseResponse<VisitCustomerModel>> ReviewApiClient::updateCustomerNote(
    QJsonObject body, QString customerId, QString shopId) const {
    RestRequest request =
        withBody("PUT", customerPath(shopId, customerId, QStringLiteral("/metadata")), body);
    co_return co_await call(std::move(request), payload::Record<VisitCustomerModel>{});
}

// The body goes out unchanged; whether its points are a total or a difference is not decided here.
QCoro::Task<BaseResponse<QJsonValue>> ReviewApiClient::updatePoint(QString shopId,
                                                                   QString customerId,
                                                                   QJsonObject body) const {
    RestRequest request =
        withBody("PUT", customerPath(shopId, customerId, QStringLiteral("/points")), body);
    co_return co_await call(std::move(request), payload::Raw{});
}

// Posts to the presign address, while uploadPhoto posts to "/photo"; the two calls are not
// interchangeable.
QCoro::Task<BaseResponse<QJsonValue>> ReviewApiClient::uploadImage(QJsonObject body,
                                                                   QString shopId) const {
    RestRequest request =
        withBody("POST", shopPhotosPath(shopId, QStringLiteral("/photos/presign")), body);
    co_return co_await call(std::move(request), payload::Raw{});
}

QCoro::Task<BaseResponse<QJsonValue>> ReviewApiClient::uploadPhoto(QJsonObject body,
                                                                   QString shopId) const {
    RestRequest request = withBody("POST", shopPhotosPath(shopId, QStringLiteral("/photo")), body);
    co_return co_await call(std::move(request), payload::Raw{});
}

// Removal is a PUT with a body, not a DELETE, so the photos concerned are described by the body
// and only the shop is in the path.
QCoro::Task<BaseResponse<QJsonValue>> ReviewApiClient::deletePhoto(QJsonObject body,
                                                                   QString shopId) const {
    RestRequest request = withBody("PUT", shopPhotosPath(shopId, QStringLiteral("/photos")), body);
    co_return co_await call(std::move(request), payload::Raw{});
}

QCoro::Task<BaseResponse<ShopModel>> ReviewApiClient::updatePhotosPosition(QString body,
                                                                           QString shopId) const {
    // Built by hand because withBody accepts only a JSON object, whereas this body is ready-made
    // text holding a list. The text is moved into the request, so the parameter must not be read
    // afterwards.
    RestRequest request{"PUT",
                        shopPhotosPath(shopId, QStringLiteral("/photos/position")),
                        {},
                        false,
                        RequestBody::ofText(std::move(body))};
    co_return co_await call(std::move(request), payload::Record<ShopModel>{});
}

QCoro::Task<BaseResponse<QJsonValue>> ReviewApiClient::getVerifyPostSync() const {
    RestRequest request = get(QStringLiteral("/api/v3/tenant/verify-pos-sync"));
    co_return co_await call(std::move(request), payload::Raw{});
}

QCoro::Task<BaseResponse<QJsonValue>> ReviewApiClient::posSync(QJsonObject body) const {
    RestRequest request = withBody("POST", QStringLiteral("/api/v3/tenant/pos-sync"), body);
    co_return co_await call(std::move(request), payload::Raw{});
}

// Goes to an admin path, unlike posSync, which stays under the tenant path.
QCoro::Task<BaseResponse<QJsonValue>> ReviewApiClient::shopSync(QJsonObject body) const {
    RestRequest request = withBody("POST", QStringLiteral("/api/v3/admin/shops/sync"), body);
    co_return co_await call(std::move(request), payload::Raw{});
}

QCoro::Task<BaseResponse<ResGoogleReview3>> ReviewApiClient::getReviewsV2(
    QString shopId, std::optional<QString> pageToken) const {
    RestRequest request = get(QStringLiteral("/api/v3/apps-center/get-reviews"));
    // Without a page token the second value is null and the query shrinks to shopId alone; with
    // token "abc" both pairs are sent. A token that is present but empty is still sent.
    request.query = {
        {QStringLiteral("shopId"), shopId},
        {QStringLiteral("pageToken"), pageToken ? QJsonValue(*pageToken) : QJsonValue()}};
    // Needed for the first page: otherwise the null would be written as a bare "pageToken" key.
    request.dropNullQuery = true;
    co_return co_await call(std::move(request), payload::Record<ResGoogleReview3>{});
}

// Unlike deleteReplyReview, the reply is read into a model, so the caller gets typed fields back.
QCoro::Task<BaseResponse<ResReviewReplyModel>> ReviewApiClient::replyReview(
    QJsonObject body) const {
    RestRequest request = withBody("POST", QStringLiteral("/api/v3/apps-center/edit-reply"), body);
    co_return co_await call(std::move(request), payload::Record<ResReviewReplyModel>{});
}

QCoro::Task<BaseResponse<QJsonValue>> ReviewApiClient::deleteReplyReview(QJsonObject body) const {
    // Deletion is a POST to its own path, with the reply to remove identified only by the body.
    RestRequest request =
        withBody("POST", QStringLiteral("/api/v3/apps-center/delete-reply"), body);
    co_return co_await call(std::move(request), payload::Raw{});
}
