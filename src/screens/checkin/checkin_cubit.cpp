#include "screens/checkin/checkin_cubit.h"

#include "screens/services/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "screens/services/di/get_it.h"
#include "screens/services/logging/app_logger.h"

CheckinCubit::CheckinCubit(QObject* parent) : CubitMixin<CheckinState>(CheckinState{}, parent) {}

void CheckinCubit::clearServiceOfOldSession() {
    m_services.clear();
    emit(CheckinState{});
}

QCoro::Task<> CheckinCubit::getServices() {
    QPointer<CheckinCubit> self(this);
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        auto call = client->getServices();
        const auto response = co_await std::move(call);
        if (self) {
            self->m_services = response.data.value_or(QList<ServiceModel>{});
        }
    } catch (...) {
        logError(QStringLiteral("checkin getServices failed"), {.error = currentLoggedError()});
    }
}
