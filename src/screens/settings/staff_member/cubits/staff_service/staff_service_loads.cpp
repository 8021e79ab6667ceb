/*
 * Wraps three client requests so that callers get a plain value and no exception. Looking up the
 * client, starting the request and awaiting it all sit inside the try, so an error at any of these
 * steps is logged and becomes an empty result.
 */
#include "screens/settings/staff_member/cubits/staff_service/staff_service_loads.h"

#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "core/logging/app_logger.h"

namespace staff_service_loads {

// The message is taken by value so that it lives in the coroutine and is still valid after the
// await. Callers can't tell a failed load from a shop without services.
QCoro::Task<QList<ServiceModel>> services(QString failureMessage) {
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        QCoro::Task<BasePaginateResponse<ServiceModel>> call = client->getServices();
        BasePaginateResponse<ServiceModel> answer = co_await std::move(call);
        co_return answer.data.value_or(QList<ServiceModel>());
    } catch (...) {
        logError(failureMessage, {currentLoggedError(), {}, {}});
    }
    co_return QList<ServiceModel>();
}

QCoro::Task<QList<ServiceCategoryDTO>> categories() {
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        QCoro::Task<BaseResponse<QList<ServiceCategoryDTO>>> call = client->getCategoryServices();
        BaseResponse<QList<ServiceCategoryDTO>> answer = co_await std::move(call);
        co_return answer.data.value_or(QList<ServiceCategoryDTO>());
    } catch (...) {
        logError(QStringLiteral("staff service categories load failed"),
                 {currentLoggedError(), {}, {}});
    }
    co_return QList<ServiceCategoryDTO>();
}

// Gives nullopt both on a failure and when the answer has no data, so a caller must keep what it
// already has in either case.
QCoro::Task<std::optional<StaffModel>> member(QString id) {
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        QCoro::Task<BaseResponse<StaffModel>> call = client->getDetailStaff(id);
        BaseResponse<StaffModel> answer = co_await std::move(call);
        co_return answer.data;
    } catch (...) {
        logError(QStringLiteral("staff detail load failed"),
                 {currentLoggedError(), {}, {{QStringLiteral("staff.id"), id}}});
    }
    co_return std::nullopt;
}

}  // namespace staff_service_loads
