#pragma once

#include <optional>

#include "core/api/rest_client.h"
#include "models/pos/pos_record_dto.h"

// The REST client of the point of sale: payroll reports.
// Base URL: Config::posUrl(). Absent values are left out of the query, and "timezoneOffset"
// is never sent.
class POSClient : public RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<BaseResponse<PayrollReportDto>> getPayrollShop(
        std::optional<QString> endDate, std::optional<QString> shopId,
        std::optional<QString> startDate) const;
    QCoro::Task<BaseResponse<PosRecordDto>> getPayrollStaff(std::optional<QString> endDate,
                                                            std::optional<QString> externalStaffId,
                                                            std::optional<QString> staffId,
                                                            std::optional<QString> startDate) const;
};
