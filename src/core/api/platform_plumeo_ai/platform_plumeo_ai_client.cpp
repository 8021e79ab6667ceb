/*
 * Carries out the scheduling calls: appointments, blocked time, check-in, time zones, staff, time
 * off, services and categories. Each method builds a RestRequest through withBody or without, then
 * awaits call, or callPaged where the answer comes in pages. The reader passed to call fixes the
 * shape of the result: Record for one object, List for several, IntMap for counts and Raw for JSON
 * left unparsed. Methods take their arguments by value, so these live in the coroutine while it is
 * suspended; the helpers may take references because they finish before the first await.
 */
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"

#include "models/base/payload_readers.h"
#include "models/service/update_service_dto.h"
#include "models/staff/password_dto.h"

namespace {

const QString kScheduling = QStringLiteral("/scheduling/v3/scheduling");
// These constants are built from kScheduling at start-up in the order they are written, so
// kScheduling has to stay above them.
const QString kAppointments = kScheduling + QStringLiteral("/appointments");
const QString kProviders = kScheduling + QStringLiteral("/providers");
const QString kProducts = kScheduling + QStringLiteral("/products");
const QString kCatalogs = kScheduling + QStringLiteral("/catalogs");

// Fills the request by position: the empty query and the false stand before the body. Also used
// for DELETE when the body names what to remove.
RestRequest withBody(const char* method, QString path, const QJsonObject& body) {
    return RestRequest{method, std::move(path), {}, false, RequestBody::ofJson(body)};
}

// Makes a request with no body. Query and flags keep their defaults, and a caller may still set
// the query afterwards, as getTimeOffs does.
RestRequest without(const char* method, QString path) {
    return RestRequest{method, std::move(path)};
}

// The root shared by the time-off calls: provider "p7" gives
// "/scheduling/v3/scheduling/providers/p7/time-off". The id passes through rest_path::param before
// it joins the path, as the other ids in this file do.
QString timeOffPath(const QString& providerId) {
    return kProviders + QLatin1Char('/') + rest_path::param(providerId) +
           QStringLiteral("/time-off");
}

}  // namespace

using Appointments = PlatformPlumeoAIClient::Appointments;
// Repeats the class's alias at file level, because a leading return type is read before the class
// scope applies.
template <typename T>
using Reply = PlatformPlumeoAIClient::Reply<T>;

// Appointments.

Reply<Appointments> PlatformPlumeoAIClient::searchAppointmentsByDay(QJsonObject body) const {
    // A search is a POST because its criteria travel as a JSON body; the answer is a plain list
    // with no paging data.
    RestRequest request = withBody("POST", kAppointments + QStringLiteral("/search-day"), body);
    co_return co_await call(std::move(request), payload::List<AppointmentModel>{});
}

Reply<Appointments> PlatformPlumeoAIClient::searchAppoinments(QJsonObject body) const {
    RestRequest request = withBody("POST", kAppointments + QStringLiteral("/search"), body);
    co_return co_await call(std::move(request), payload::List<AppointmentModel>{});
}

Reply<AppointmentModel> PlatformPlumeoAIClient::getAppointmentDetail(QString appointmentId) const {
    RestRequest request =
        without("GET", kAppointments + QLatin1Char('/') + rest_path::param(appointmentId));
    co_return co_await call(std::move(request), payload::Record<AppointmentModel>{});
}

// The answer is read as a list, so a caller must be ready for several appointments, or none, from
// one request.
Reply<Appointments> PlatformPlumeoAIClient::createAppointment(QJsonObject body) const {
    RestRequest request = withBody("POST", kAppointments, body);
    co_return co_await call(std::move(request), payload::List<AppointmentModel>{});
}

// The path has no appointment id, so the body must say which appointments change.
Reply<Appointments> PlatformPlumeoAIClient::updateAppointment(QJsonObject body) const {
    RestRequest request = withBody("PUT", kAppointments, body);
    co_return co_await call(std::move(request), payload::List<AppointmentModel>{});
}

// Here the id is in the path, unlike updateAppointment, and the body holds only the change of
// status.
Reply<QJsonValue> PlatformPlumeoAIClient::updateStatus(QString appointmentId,
                                                       QJsonObject body) const {
    RestRequest request = withBody("PUT",
                                   kAppointments + QLatin1Char('/') +
                                       rest_path::param(appointmentId) + QStringLiteral("/status"),
                                   body);
    co_return co_await call(std::move(request), payload::Raw{});
}

// A DELETE with a body: the path is the whole appointments collection, and only the body tells
// what to remove. It must not be turned into a request without one.
Reply<QJsonValue> PlatformPlumeoAIClient::deleteAppointment(QJsonObject body) const {
    RestRequest request = withBody("DELETE", kAppointments, body);
    co_return co_await call(std::move(request), payload::Raw{});
}

// Returns a page and not a plain list, so it goes through callPaged, which takes the item type and
// no reader.
QCoro::Task<BasePaginateResponse<HistoryAppointmentModel>>
PlatformPlumeoAIClient::getAppointmentHistories(QString customerId, int page, int size) const {
    RestRequest request =
        without("GET", kAppointments + QStringLiteral("/customer/") + rest_path::param(customerId));
    // The query is set after the request is made. Page and size are passed on unchanged, so the
    // caller must use the server's page numbering.
    request.query = {{QStringLiteral("page"), page}, {QStringLiteral("size"), size}};
    co_return co_await callPaged<HistoryAppointmentModel>(std::move(request));
}

// IntMap reads an object whose values are whole numbers, giving a map from text keys to 64-bit
// counts.
Reply<QMap<QString, qint64>> PlatformPlumeoAIClient::getAppointmentMonthCounts(
    QJsonObject body) const {
    RestRequest request = withBody("POST", kAppointments + QStringLiteral("/month-counts"), body);
    co_return co_await call(std::move(request), payload::IntMap{});
}

// Blocked time and check-in.

Reply<AppointmentModel> PlatformPlumeoAIClient::createBlockTime(QJsonObject body) const {
    RestRequest request = withBody("POST", kAppointments + QStringLiteral("/block-time"), body);
    co_return co_await call(std::move(request), payload::Record<AppointmentModel>{});
}

// Blocked time is a sub-path of appointments and comes back as one AppointmentModel, the same type
// as a booking.
Reply<AppointmentModel> PlatformPlumeoAIClient::updateBlockTime(QString blockTimeId,
                                                                QJsonObject body) const {
    RestRequest request = withBody(
        "PUT", kAppointments + QStringLiteral("/block-time/") + rest_path::param(blockTimeId),
        body);
    co_return co_await call(std::move(request), payload::Record<AppointmentModel>{});
}

Reply<QJsonValue> PlatformPlumeoAIClient::deleteBlockTime(QString blockTimeId) const {
    // The source is fixed text added after rest_path::param, which wraps only the id; the "?" must
    // stay outside it to begin the query.
    RestRequest request =
        without("DELETE", kAppointments + QStringLiteral("/block-time/") +
                              rest_path::param(blockTimeId) + QStringLiteral("?source=SHOP_APP"));
    co_return co_await call(std::move(request), payload::Raw{});
}

// Takes the body that checkinBody builds. The answer is a list, as with createAppointment.
Reply<Appointments> PlatformPlumeoAIClient::checkin(QJsonObject body) const {
    RestRequest request = withBody("POST", kAppointments + QStringLiteral("/check-in"), body);
    co_return co_await call(std::move(request), payload::List<AppointmentModel>{});
}

// Uses its own path, "/check-in-status", and not the one checkin posts to; the body must say which
// appointment is meant.
Reply<QJsonValue> PlatformPlumeoAIClient::updateCheckIn(QJsonObject body) const {
    RestRequest request = withBody("PUT", kAppointments + QStringLiteral("/check-in-status"), body);
    co_return co_await call(std::move(request), payload::Raw{});
}

// Time zones.

Reply<QList<TimezoneDTO>> PlatformPlumeoAIClient::getTimezones() const {
    RestRequest request = without("GET", kScheduling + QStringLiteral("/timezones"));
    co_return co_await call(std::move(request), payload::List<TimezoneDTO>{});
}

// Staff members.

Reply<QList<StaffModel>> PlatformPlumeoAIClient::getStaffs() const {
    // Asks for up to 1000 staff members at once, in place of paging; no further page is requested.
    RestRequest request = without("GET", kProviders + QStringLiteral("?size=1000"));
    co_return co_await call(std::move(request), payload::List<StaffModel>{});
}

Reply<StaffModel> PlatformPlumeoAIClient::getDetailStaff(QString providerId) const {
    RestRequest request =
        without("GET", kProviders + QLatin1Char('/') + rest_path::param(providerId));
    co_return co_await call(std::move(request), payload::Record<StaffModel>{});
}

// Returns the staff member as the server answers it, so callers should take the new id from the
// reply and not from the model they sent.
Reply<StaffModel> PlatformPlumeoAIClient::addNewStaff(StaffModel staff) const {
    RestRequest request = withBody("POST", kProviders, staff.toJson());
    co_return co_await call(std::move(request), payload::Record<StaffModel>{});
}

// The providerId argument picks the record to update; an id inside staff goes along in the body
// but does not affect the path.
Reply<StaffModel> PlatformPlumeoAIClient::updateStaffInfo(StaffModel staff,
                                                          QString providerId) const {
    RestRequest request = withBody(
        "PUT", kProviders + QLatin1Char('/') + rest_path::param(providerId), staff.toJson());
    co_return co_await call(std::move(request), payload::Record<StaffModel>{});
}

// "order" stands where a provider id would, so this PUT concerns the list of staff and not one
// member.
Reply<QJsonValue> PlatformPlumeoAIClient::reOrderStaffs(QJsonObject body) const {
    RestRequest request = withBody("PUT", kProviders + QStringLiteral("/order"), body);
    co_return co_await call(std::move(request), payload::Raw{});
}

// The password travels in the body, which keeps it out of the path and the query.
Reply<QJsonValue> PlatformPlumeoAIClient::updateLoginPassword(PasswordDTO password,
                                                              QString providerId) const {
    RestRequest request = withBody("PUT",
                                   kProviders + QLatin1Char('/') + rest_path::param(providerId) +
                                       QStringLiteral("/change-password"),
                                   password.toJson());
    co_return co_await call(std::move(request), payload::Raw{});
}

// What the app calls services the server calls products, hence the "/products" path here and
// kProducts below.
Reply<QJsonValue> PlatformPlumeoAIClient::updateStaffServices(UpdateServiceDTO services,
                                                              QString providerId) const {
    RestRequest request = withBody(
        "PUT",
        kProviders + QLatin1Char('/') + rest_path::param(providerId) + QStringLiteral("/products"),
        services.toJson());
    co_return co_await call(std::move(request), payload::Raw{});
}

// This only reads, yet it is a POST so that the request can carry its criteria as JSON.
Reply<QList<StaffWorkingHourModel>> PlatformPlumeoAIClient::getStaffWorkingHours(
    QJsonObject body) const {
    RestRequest request = withBody("POST", kProviders + QStringLiteral("/working-hours"), body);
    co_return co_await call(std::move(request), payload::List<StaffWorkingHourModel>{});
}

// Time off.

QCoro::Task<BasePaginateResponse<TimeOffDTO>> PlatformPlumeoAIClient::getTimeOffs(
    int page, int size, QString providerId) const {
    RestRequest request = without("GET", timeOffPath(providerId));
    // The sort is fixed to the latest creation date first, so pages follow the time of entry and
    // not the dates of the time off.
    request.query = {{QStringLiteral("page"), page},
                     {QStringLiteral("size"), size},
                     {QStringLiteral("sort"), QStringLiteral("createdDate,desc")}};
    co_return co_await callPaged<TimeOffDTO>(std::move(request));
}

Reply<ResponseTimeOffDTO> PlatformPlumeoAIClient::addNewTimeOff(TimeOffDTO timeOff,
                                                                QString providerId) const {
    RestRequest request = withBody("POST", timeOffPath(providerId), timeOff.toJson());
    co_return co_await call(std::move(request), payload::Record<ResponseTimeOffDTO>{});
}

// Both ids are QString, so swapping them compiles and yields a wrong path. With "p7" and "t3" the
// path ends in "/providers/p7/time-off/t3".
Reply<ResponseTimeOffDTO> PlatformPlumeoAIClient::updateTimeOff(TimeOffDTO timeOff,
                                                                QString providerId,
                                                                QString timeOffId) const {
    RestRequest request =
        withBody("PUT", timeOffPath(providerId) + QLatin1Char('/') + rest_path::param(timeOffId),
                 timeOff.toJson());
    co_return co_await call(std::move(request), payload::Record<ResponseTimeOffDTO>{});
}

// Unlike the other deletions in this file, this one parses its answer into a record.
Reply<ResponseTimeOffDTO> PlatformPlumeoAIClient::deleteTimeOff(QString providerId,
                                                                QString timeOffId) const {
    RestRequest request =
        without("DELETE", timeOffPath(providerId) + QLatin1Char('/') + rest_path::param(timeOffId));
    co_return co_await call(std::move(request), payload::Record<ResponseTimeOffDTO>{});
}

// Sends the same body as addNewTimeOff to the "/conflict" sub-path and reads a different type, so
// a caller can ask before adding.
Reply<TimeOffConflictDTO> PlatformPlumeoAIClient::checkTimeOffConflict(TimeOffDTO timeOff,
                                                                       QString providerId) const {
    RestRequest request =
        withBody("POST", timeOffPath(providerId) + QStringLiteral("/conflict"), timeOff.toJson());
    co_return co_await call(std::move(request), payload::Record<TimeOffConflictDTO>{});
}

// Services and categories.

QCoro::Task<BasePaginateResponse<ServiceModel>> PlatformPlumeoAIClient::getServices() const {
    // Asks for the first page, numbered 0, with up to 1000 services. The result still has the
    // paged type, though no later page is fetched.
    RestRequest request = without("GET", kProducts + QStringLiteral("?page=0&size=1000"));
    co_return co_await callPaged<ServiceModel>(std::move(request));
}

Reply<ServiceModel> PlatformPlumeoAIClient::getServiceDetail(QString productId) const {
    RestRequest request =
        without("GET", kProducts + QLatin1Char('/') + rest_path::param(productId));
    co_return co_await call(std::move(request), payload::Record<ServiceModel>{});
}

Reply<ServiceModel> PlatformPlumeoAIClient::addNewService(ServiceModel service) const {
    RestRequest request = withBody("POST", kProducts, service.toJson());
    co_return co_await call(std::move(request), payload::Record<ServiceModel>{});
}

// As with updateStaffInfo, the separate id decides which record is replaced, whatever id the model
// holds.
Reply<ServiceModel> PlatformPlumeoAIClient::updateService(ServiceModel service,
                                                          QString productId) const {
    RestRequest request = withBody(
        "PUT", kProducts + QLatin1Char('/') + rest_path::param(productId), service.toJson());
    co_return co_await call(std::move(request), payload::Record<ServiceModel>{});
}

Reply<QJsonValue> PlatformPlumeoAIClient::deleteService(QString productId) const {
    RestRequest request =
        without("DELETE", kProducts + QLatin1Char('/') + rest_path::param(productId));
    co_return co_await call(std::move(request), payload::Raw{});
}

Reply<QList<ServiceCategoryDTO>> PlatformPlumeoAIClient::getCategoryServices() const {
    // fetchProducts=true asks for each category together with its services, which saves a request
    // per category.
    RestRequest request = without("GET", kCatalogs + QStringLiteral("?fetchProducts=true"));
    co_return co_await call(std::move(request), payload::List<ServiceCategoryDTO>{});
}

Reply<ServiceCategoryDTO> PlatformPlumeoAIClient::addNewServiceCategory(
    ServiceCategoryDTO category) const {
    RestRequest request = withBody("POST", kCatalogs, category.toJson());
    co_return co_await call(std::move(request), payload::Record<ServiceCategoryDTO>{});
}

// The id comes first here, while updateService takes it last.
Reply<ServiceCategoryDTO> PlatformPlumeoAIClient::updateServiceCategory(
    QString catalogId, ServiceCategoryDTO category) const {
    RestRequest request = withBody(
        "PUT", kCatalogs + QLatin1Char('/') + rest_path::param(catalogId), category.toJson());
    co_return co_await call(std::move(request), payload::Record<ServiceCategoryDTO>{});
}

Reply<QJsonValue> PlatformPlumeoAIClient::deleteCategoryService(QString catalogId) const {
    RestRequest request =
        without("DELETE", kCatalogs + QLatin1Char('/') + rest_path::param(catalogId));
    co_return co_await call(std::move(request), payload::Raw{});
}

// The body sets the order of the categories themselves; the order of services within one is sent
// by updatePositionService.
Reply<ServiceCategoryDTO> PlatformPlumeoAIClient::updateCategoryOrder(QJsonObject body) const {
    RestRequest request = withBody("PUT", kCatalogs + QStringLiteral("/order"), body);
    co_return co_await call(std::move(request), payload::Record<ServiceCategoryDTO>{});
}

// Sends the same method to the same path as updateServiceCategory. Only the body differs: here it
// is the caller's own JSON and not a whole ServiceCategoryDTO.
Reply<ServiceCategoryDTO> PlatformPlumeoAIClient::updatePositionService(QString catalogId,
                                                                        QJsonObject body) const {
    RestRequest request =
        withBody("PUT", kCatalogs + QLatin1Char('/') + rest_path::param(catalogId), body);
    co_return co_await call(std::move(request), payload::Record<ServiceCategoryDTO>{});
}
