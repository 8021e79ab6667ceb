#include "screens/checkin/checkin_cubit.h"

#include <QPointer>
#include <stdexcept>

#include "screens/services/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "screens/services/api/review/review_api_client.h"
#include "screens/services/di/get_it.h"
#include "screens/services/local_storage/shared_pref_manager.h"
#include "screens/services/logging/app_logger.h"

namespace {

QCoro::Task<BaseResponse<QJsonValue>> fetchPosLink() {
    const auto client = getIt().get<ReviewApiClient>();
    co_return co_await client->getVerifyPostSync();
}

}  // namespace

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

QCoro::Task<> CheckinCubit::getVerifyPostSync() {
    if (!SharedPrefManager::haveSession()) {
        co_return;
    }
    QPointer<CheckinCubit> self(this);
    try {
        const BaseResponse<QJsonValue> answer = co_await fetchPosLink();
        const QJsonValue data = answer.data.value_or(QJsonValue());
        const QJsonValue flag = data.toObject().value(QStringLiteral("hasPosConfig"));
        if (!data.isObject() || !flag.isBool()) {
            throw std::runtime_error("the point-of-sale answer has no hasPosConfig flag");
        }
        if (self) {
            self->m_hasPosConfig = flag.toBool();
            self->m_posConfigChecked = true;
        }
    } catch (...) {
        logError(QStringLiteral("checkin getVerifyPostSync failed"),
                 {.error = currentLoggedError()});
    }
}

QCoro::Task<> CheckinCubit::syncAptToPos(AppointmentModel apt, std::optional<QString> status) {
    // The point-of-sale push itself belongs to the kiosk's flow; until it is built the
    // request is only noted.
    logInfo(QStringLiteral("syncAptToPos requested"),
            {{QStringLiteral("apt.id"), apt.id.value_or(QString())},
             {QStringLiteral("apt.status"), status.value_or(QString())}});
    co_return;
}
