/*
 * Builds the two payroll GET requests and hands each to RestClient::call, which sends it and reads
 * the enveloped reply into a record. Optional arguments travel through the query list as JSON
 * nulls, and dropNullQuery makes optionsFor remove those pairs before sending. Nothing is stored
 * between calls.
 */
#include "core/api/pos/pos_client.h"

#include "models/base/payload_readers.h"

namespace {

// Only an absent value becomes null; a present but empty string stays a string, so its pair
// survives the null filter.
QJsonValue orNull(const std::optional<QString>& v) {
    return v ? QJsonValue(*v) : QJsonValue();
}

}  // namespace

QCoro::Task<BaseResponse<PayrollReportDto>> POSClient::getPayrollShop(
    std::optional<QString> endDate, std::optional<QString> shopId,
    std::optional<QString> startDate) const {
    RestRequest request{"GET",
                        QStringLiteral("/api/v3/pos/payroll/shop"),
                        {{QStringLiteral("shopId"), orNull(shopId)},
                         {QStringLiteral("startDate"), orNull(startDate)},
                         {QStringLiteral("endDate"), orNull(endDate)},
                         {QStringLiteral("timezoneOffset"), QJsonValue()}},
                        true};
    co_return co_await call(std::move(request), payload::Record<PayrollReportDto>{});
}

// All four parameters share one type and are ordered differently from the query pairs, so swapped
// arguments still compile.
QCoro::Task<BaseResponse<PosRecordDto>> POSClient::getPayrollStaff(
    std::optional<QString> endDate, std::optional<QString> externalStaffId,
    std::optional<QString> staffId, std::optional<QString> startDate) const {
    RestRequest request{"GET",
                        QStringLiteral("/api/v3/pos/payroll/staff"),
                        {{QStringLiteral("staffId"), orNull(staffId)},
                         {QStringLiteral("externalStaffId"), orNull(externalStaffId)},
                         {QStringLiteral("startDate"), orNull(startDate)},
                         {QStringLiteral("endDate"), orNull(endDate)},
                         {QStringLiteral("timezoneOffset"), QJsonValue()}},
                        true};
    co_return co_await call(std::move(request), payload::Record<PosRecordDto>{});
}
