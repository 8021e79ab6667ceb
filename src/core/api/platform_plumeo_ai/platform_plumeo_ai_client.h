#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <optional>

#include "core/api/rest_client.h"
#include "models/appointment/appointment_model.h"
#include "models/appointment/history_appointment_model.h"
#include "models/service/service_category_dto.h"
#include "models/service/service_model.h"
#include "models/staff/staff_model.h"
#include "models/time_off/time_off_conflict_dto.h"
#include "models/time_off/time_off_dto.h"
#include "models/timezone/timezone_dto.h"
#include "models/working_hour/staff_working_hour_model.h"

struct ConversationDto;
struct ConversationSummaryDTO;
struct ConversationSummaryResDTO;
struct PasswordDTO;
struct UpdateServiceDTO;
enum class ConversationStatus;

// The REST client of the scheduling platform: appointments, blocked time, check-in, month counts,
// conversations, time zones, staff, working hours, time off, services and categories. Base URL:
// Config::apiPlatformPlumeoAIURL(). Path parameters are encoded into their own segment. Every
// failure reaches the caller unchanged; list results of another kind than a list fail the call.
class PlatformPlumeoAIClient : public RestClient {
public:
    using RestClient::RestClient;

    template <typename T>
    using Reply = QCoro::Task<BaseResponse<T>>;
    using Appointments = QList<AppointmentModel>;

    // Appointments, under "/scheduling/v3/scheduling/appointments".
    // POST ".../search-day" {"date", "filterStatus"}.
    Reply<Appointments> searchAppointmentsByDay(QJsonObject body) const;
    // POST ".../search" {"fromDate", "toDate"}.
    Reply<Appointments> searchAppoinments(QJsonObject body) const;
    // GET ".../" appointmentId (the booking's group id).
    Reply<AppointmentModel> getAppointmentDetail(QString appointmentId) const;
    // POST "..." with AppointmentModel::toJsonCreate.
    Reply<Appointments> createAppointment(QJsonObject body) const;
    // PUT "..." with toJsonUpdateApt, toJsonRescheduleSingleItem or toJsonRescheduleWrappedGroup.
    Reply<Appointments> updateAppointment(QJsonObject body) const;
    // PUT ".../" appointmentId "/status" {"status", "source"}.
    Reply<QJsonValue> updateStatus(QString appointmentId, QJsonObject body) const;
    // DELETE "..." {"id", "items", "source"}.
    Reply<QJsonValue> deleteAppointment(QJsonObject body) const;
    // GET ".../customer/" customerId with "page", "size": the paged envelope.
    QCoro::Task<BasePaginateResponse<HistoryAppointmentModel>> getAppointmentHistories(
        QString customerId, int page, int size) const;
    // POST ".../month-counts" {"fromDate", "toDate", "filterStatus", "excludeBlockTime"}: day key
    // to count (a value that is no object gives an empty map).
    Reply<QMap<QString, qint64>> getAppointmentMonthCounts(QJsonObject body) const;

    // Blocked time and the kiosk's check-in.
    // POST ".../block-time" with AppointmentModel::toJsonCreateBlockTime.
    Reply<AppointmentModel> createBlockTime(QJsonObject body) const;
    // PUT ".../block-time/" blockTimeId with the same builder's map.
    Reply<AppointmentModel> updateBlockTime(QString blockTimeId, QJsonObject body) const;
    // DELETE ".../block-time/" blockTimeId "?source=SHOP_APP".
    Reply<QJsonValue> deleteBlockTime(QString blockTimeId) const;
    // POST ".../check-in" with the kiosk's booking (checkin_body.h).
    Reply<Appointments> checkin(QJsonObject body) const;
    // PUT ".../check-in-status" {"appointmentItemIds", "status", "source"}.
    Reply<QJsonValue> updateCheckIn(QJsonObject body) const;

    // Conversations of the AI assistant, under "/bff/api/v3/mobile/conversations"; each answer is
    // an envelope whose "data" is an envelope. Absent query values are not sent.
    // GET "..." with "date", "search" (trimmed; none when blank), "status", "mode", "page",
    // "limit".
    Reply<BaseResponse<ConversationSummaryResDTO>> getConversations(
        std::optional<QString> date, int limit, std::optional<QString> mode, int page,
        std::optional<QString> search, std::optional<ConversationStatus> status) const;
    // GET ".../counts" with "date".
    Reply<BaseResponse<ConversationSummaryDTO>> conversationCount(
        std::optional<QString> date) const;
    // GET ".../thread" with "conversationId", "size", "cursor".
    Reply<BaseResponse<ConversationDto>> conversationThread(QString conversationId,
                                                            std::optional<qint64> cursor,
                                                            int size) const;

    // GET "/scheduling/v3/scheduling/timezones": the platform's list of time zones.
    Reply<QList<TimezoneDTO>> getTimezones() const;

    // Staff members, under "/scheduling/v3/scheduling/providers".
    // GET "...?size=1000".
    Reply<QList<StaffModel>> getStaffs() const;
    Reply<StaffModel> getDetailStaff(QString providerId) const;
    Reply<StaffModel> addNewStaff(StaffModel staff) const;
    Reply<StaffModel> updateStaffInfo(StaffModel staff, QString providerId) const;
    // PUT ".../order" {"order": {id: position}}.
    Reply<QJsonValue> reOrderStaffs(QJsonObject body) const;
    Reply<QJsonValue> updateLoginPassword(PasswordDTO password, QString providerId) const;
    Reply<QJsonValue> updateStaffServices(UpdateServiceDTO services, QString providerId) const;
    // POST ".../working-hours" {"fromDate", "toDate", "providerIds"}.
    Reply<QList<StaffWorkingHourModel>> getStaffWorkingHours(QJsonObject body) const;

    // Time off, under ".../providers/" providerId "/time-off".
    // GET with "page", "size", "sort" = "createdDate,desc": the paged envelope.
    QCoro::Task<BasePaginateResponse<TimeOffDTO>> getTimeOffs(int page, int size,
                                                              QString providerId) const;
    Reply<ResponseTimeOffDTO> addNewTimeOff(TimeOffDTO timeOff, QString providerId) const;
    Reply<ResponseTimeOffDTO> updateTimeOff(TimeOffDTO timeOff, QString providerId,
                                            QString timeOffId) const;
    Reply<ResponseTimeOffDTO> deleteTimeOff(QString providerId, QString timeOffId) const;
    // POST ".../conflict": the stored appointments the time off would overlap.
    Reply<TimeOffConflictDTO> checkTimeOffConflict(TimeOffDTO timeOff, QString providerId) const;

    // Services ("products") and categories ("catalogs").
    // GET ".../products?page=0&size=1000": the paged envelope.
    QCoro::Task<BasePaginateResponse<ServiceModel>> getServices() const;
    Reply<ServiceModel> getServiceDetail(QString productId) const;
    Reply<ServiceModel> addNewService(ServiceModel service) const;
    Reply<ServiceModel> updateService(ServiceModel service, QString productId) const;
    Reply<QJsonValue> deleteService(QString productId) const;
    // GET ".../catalogs?fetchProducts=true": every category with its services.
    Reply<QList<ServiceCategoryDTO>> getCategoryServices() const;
    Reply<ServiceCategoryDTO> addNewServiceCategory(ServiceCategoryDTO category) const;
    // PUT ".../catalogs/" catalogId with the whole category.
    Reply<ServiceCategoryDTO> updateServiceCategory(QString catalogId,
                                                    ServiceCategoryDTO category) const;
    Reply<QJsonValue> deleteCategoryService(QString catalogId) const;
    // PUT ".../catalogs/order" {"catalogIds"}.
    Reply<ServiceCategoryDTO> updateCategoryOrder(QJsonObject body) const;
    // PUT ".../catalogs/" catalogId {"productIds"}: the same address as updateServiceCategory.
    Reply<ServiceCategoryDTO> updatePositionService(QString catalogId, QJsonObject body) const;
};
