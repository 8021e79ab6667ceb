/*
 * Maps each account, shop, checkout and alias operation to one HTTP request. A method builds a
 * RestRequest with the helpers below, then awaits call() with a payload reader that decides how
 * the reply is decoded; the reader must fit the declared return type. No state passes between the
 * methods, so any order of calls that the service expects is up to the caller. Arguments are taken
 * by value, which keeps them alive in the coroutine while it is suspended.
 */
#include "core/api/auth/auth_api_client.h"

#include "models/base/payload_readers.h"

namespace {

// The fields are filled by position, so this line and put() depend on the member order of
// RestRequest. The empty braces are the query.
RestRequest post(const QString& path, const QJsonObject& body) {
    return RestRequest{"POST", path, {}, false, RequestBody::ofJson(body)};
}

RestRequest put(const QString& path, const QJsonObject& body) {
    return RestRequest{"PUT", path, {}, false, RequestBody::ofJson(body)};
}

// The fields not named keep their defaults; a caller that needs a query sets it on the returned
// request before call().
RestRequest get(const QString& path) {
    return RestRequest{"GET", path};
}

// The prefixes start with "/" and end without one, so each use adds its own separator.
const QString kTenant = QStringLiteral("/services/tenant/v3");
const QString kCheckout = QStringLiteral("/services/checkout/v3");
const QString kAlias = QStringLiteral("/alias/ta/alias");

}  // namespace

// The body is sent as the caller built it; no key is checked or added here.
QCoro::Task<BaseResponse<LoginModel>> AuthApiClient::login(QJsonObject body) const {
    RestRequest request = post(QStringLiteral("/auth/signin"), body);
    co_return co_await call(std::move(request), payload::Record<LoginModel>{});
}

// The same type serves both ways: the account is serialised for the request and a new SignUpDTO is
// read from the reply.
QCoro::Task<BaseResponse<SignUpDTO>> AuthApiClient::signup(SignUpDTO account) const {
    RestRequest request = post(QStringLiteral("/auth/signup"), account.toJson());
    co_return co_await call(std::move(request), payload::Record<SignUpDTO>{});
}

QCoro::Task<BaseResponse<QJsonValue>> AuthApiClient::confirmOpt(ConfirmOTP code) const {
    RestRequest request = post(QStringLiteral("/auth/signup/confirm"), code.toJson());
    // The Raw reader matches the QJsonValue result, so making sense of the payload is left to the
    // caller.
    co_return co_await call(std::move(request), payload::Raw{});
}

QCoro::Task<BaseResponse<QJsonValue>> AuthApiClient::resendOpt(QJsonObject body) const {
    RestRequest request = post(QStringLiteral("/auth/signup/resend-code"), body);
    co_return co_await call(std::move(request), payload::Raw{});
}

// This call, sendCodeVerify() and changePassword() remember nothing of each other; whatever links
// the steps has to be in the body of each.
QCoro::Task<BaseResponse<QString>> AuthApiClient::forgotPassword(QJsonObject body) const {
    RestRequest request = post(QStringLiteral("/auth/user/forgot"), body);
    co_return co_await call(std::move(request), payload::Text{});
}

QCoro::Task<BaseResponse<QString>> AuthApiClient::sendCodeVerify(QJsonObject body) const {
    RestRequest request = post(QStringLiteral("/auth/user/confirm-forgot"), body);
    co_return co_await call(std::move(request), payload::Text{});
}

QCoro::Task<BaseResponse<QString>> AuthApiClient::changePassword(QJsonObject body) const {
    RestRequest request = post(QStringLiteral("/auth/user/new-password"), body);
    co_return co_await call(std::move(request), payload::Text{});
}

QCoro::Task<BaseResponse<ReqBlacklist>> AuthApiClient::getBlacklist() const {
    // The read and the write below share this path, spelled "backlist"; changing the spelling
    // changes the address requested, so treat it as part of the interface.
    RestRequest request = get(kTenant + QStringLiteral("/shop/backlist"));
    co_return co_await call(std::move(request), payload::Record<ReqBlacklist>{});
}

QCoro::Task<BaseResponse<bool>> AuthApiClient::setBlacklist(ReqBlacklist blacklist) const {
    RestRequest request = post(kTenant + QStringLiteral("/shop/backlist"), blacklist.toJson());
    co_return co_await call(std::move(request), payload::Boolean{});
}

QCoro::Task<BaseResponse<SocialMediaResponse>> AuthApiClient::getInfoMediaSocial() const {
    RestRequest request = get(kTenant + QStringLiteral("/social"));
    co_return co_await call(std::move(request), payload::Record<SocialMediaResponse>{});
}

// Writes to the path that getInfoMediaSocial() reads; only the HTTP method differs. The reply is
// not decoded into a SocialMediaResponse, so read again to get one.
QCoro::Task<BaseResponse<QJsonValue>> AuthApiClient::updateInfoMediaSocial(QJsonObject body) const {
    RestRequest request = post(kTenant + QStringLiteral("/social"), body);
    co_return co_await call(std::move(request), payload::Raw{});
}

QCoro::Task<BaseResponse<QString>> AuthApiClient::getQRCode() const {
    RestRequest request = get(kTenant + QStringLiteral("/generate-qrcode"));
    // The reply is read as text, not as image bytes.
    co_return co_await call(std::move(request), payload::Text{});
}

QCoro::Task<BaseResponse<PointReqDTO>> AuthApiClient::getPoints(QString shopId) const {
    // Ids go through rest_path::param() before they join a path, here and in the other methods
    // that take one.
    RestRequest request = get(kTenant + QStringLiteral("/shop/points/") + rest_path::param(shopId));
    co_return co_await call(std::move(request), payload::Record<PointReqDTO>{});
}

// The DTO comes first and the shop id second; the id goes only into the path, and this method does
// not copy it into the body.
QCoro::Task<BaseResponse<QJsonValue>> AuthApiClient::updatePoints(PointReqDTO points,
                                                                  QString shopId) const {
    RestRequest request =
        put(kTenant + QStringLiteral("/shop/points/") + rest_path::param(shopId), points.toJson());
    co_return co_await call(std::move(request), payload::Raw{});
}

QCoro::Task<BaseResponse<RewardReqDTO>> AuthApiClient::getRewards(QString shopId) const {
    RestRequest request =
        get(kTenant + QStringLiteral("/shop/rewards/") + rest_path::param(shopId));
    co_return co_await call(std::move(request), payload::Record<RewardReqDTO>{});
}

QCoro::Task<BaseResponse<QJsonValue>> AuthApiClient::updateRewards(RewardReqDTO reward,
                                                                   QString shopId) const {
    // PUT on the path that getRewards() reads, with the whole DTO as the body; the result carries
    // the raw payload, not the stored reward.
    RestRequest request =
        put(kTenant + QStringLiteral("/shop/rewards/") + rest_path::param(shopId), reward.toJson());
    co_return co_await call(std::move(request), payload::Raw{});
}

QCoro::Task<BaseResponse<AuthPagingResponse<CustomerModel>>> AuthApiClient::getCustomers(
    int page, int size, std::optional<QString> keyword) const {
    RestRequest request = get(QStringLiteral("/services/user/v3/customers"));
    // The keyword entry is always in the list, as a JSON null when none is given; the audit client
    // instead leaves out its missing cursor.
    request.query = {{QStringLiteral("page"), page},
                     {QStringLiteral("size"), size},
                     {QStringLiteral("keyword"), keyword ? QJsonValue(*keyword) : QJsonValue()}};
    // AuthPage yields the AuthPagingResponse wrapper with the customers inside, so a plain List
    // reader would not fit the return type.
    co_return co_await call(std::move(request), payload::AuthPage<CustomerModel>{});
}

QCoro::Task<BaseResponse<QList<HistoryDataDTO>>> AuthApiClient::getHistoryPointCustomer(
    HistoryReqDTO historyRequest) const {
    // A POST although it only searches: the criteria travel in the JSON body instead of the query.
    RestRequest request =
        post(QStringLiteral("/services/audit/v3/logs/search"), historyRequest.toJson());
    co_return co_await call(std::move(request), payload::List<HistoryDataDTO>{});
}

QCoro::Task<BaseResponse<CheckoutDTO>> AuthApiClient::checkout(QString appointmentId) const {
    // The id in this path is the appointment's, while updateTheAppointment() puts a checkout id in
    // the same place; both are QString, so the compiler cannot catch a mix-up.
    RestRequest request = get(kCheckout + QLatin1Char('/') + rest_path::param(appointmentId));
    co_return co_await call(std::move(request), payload::Record<CheckoutDTO>{});
}

QCoro::Task<BaseResponse<AppointmentModel>> AuthApiClient::goTheAppointment(
    CheckoutDTO checkoutRecord) const {
    // Posts to the bare prefix, without an id, and reads an AppointmentModel from the reply,
    // unlike the read and the update, which give a CheckoutDTO.
    RestRequest request = post(kCheckout, checkoutRecord.toJson());
    co_return co_await call(std::move(request), payload::Record<AppointmentModel>{});
}

QCoro::Task<BaseResponse<CheckoutDTO>> AuthApiClient::updateTheAppointment(
    QString checkoutId, CheckoutDTO checkoutRecord) const {
    RestRequest request =
        put(kCheckout + QLatin1Char('/') + rest_path::param(checkoutId), checkoutRecord.toJson());
    co_return co_await call(std::move(request), payload::Record<CheckoutDTO>{});
}

QCoro::Task<BaseResponse<SubdomainResDTO>> AuthApiClient::getSubdomain() const {
    RestRequest request = get(kAlias);
    // The tenant type is fixed to "salon"; the caller cannot choose another.
    request.query = {{QStringLiteral("tenantType"), QStringLiteral("salon")}};
    co_return co_await call(std::move(request), payload::Record<SubdomainResDTO>{});
}

// The reply is read as a SubdomainDTO, not the SubdomainResDTO of getSubdomain(), so the two
// results are not interchangeable.
QCoro::Task<BaseResponse<SubdomainDTO>> AuthApiClient::updateSubdomain(
    SubdomainReqDTO alias) const {
    RestRequest request = post(kAlias, alias.toJson());
    co_return co_await call(std::move(request), payload::Record<SubdomainDTO>{});
}

QCoro::Task<BaseResponse<QJsonValue>> AuthApiClient::updateStatus(SubdomainReqDTO alias) const {
    // Takes the same request type as updateSubdomain(), but the "/status" suffix and PUT make it a
    // different operation; the reply stays undecoded.
    RestRequest request = put(kAlias + QStringLiteral("/status"), alias.toJson());
    co_return co_await call(std::move(request), payload::Raw{});
}
