/*
 * Fetches the shop's reward rule on construction and lets it be switched on and off once a
 * redeemable one has arrived. Both steps copy the current state, change one field and emit the
 * copy.
 */
#include "screens/checkout/convert_points_to_discount_cubit.h"

#include <QPointer>

#include "core/api/auth/auth_api_client.h"
#include "core/di/get_it.h"
#include "core/logging/app_logger.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"

ConvertPointsToDiscountCubit::ConvertPointsToDiscountCubit(QObject* parent)
    : CubitMixin<ConvertPointsToDiscountState>(ConvertPointsToDiscountState{}, parent) {
    // The task is not awaited: the constructor returns while the request is pending, and the rule
    // arrives later as an emitted state.
    loadRule();
}

QCoro::Task<> ConvertPointsToDiscountCubit::loadRule() {
    // The cubit may be destroyed while the request is pending, so it is checked through this
    // pointer before its state is touched.
    QPointer<ConvertPointsToDiscountCubit> self(this);
    try {
        const auto auth = getIt().get<AuthApiClient>();
        const QString shopId =
            getIt().get<SharedPrefManager>()->getString(PrefKeys::shopId).value_or(QString());
        auto call = auth->getRewards(shopId);
        const auto response = co_await std::move(call);
        // Only a rule that costs points is offered (an empty rule stores 0 points).
        if (self && response.data && response.data->isRedeemable()) {
            ConvertPointsToDiscountState next = state();
            next.rewardRatio = response.data;
            emit(next);
        }
    } catch (...) {
        // A failure leaves the state as it was; without a stored rule onApply() keeps returning
        // early.
        logError(QStringLiteral("rewards load failed"), {.error = currentLoggedError()});
    }
}

void ConvertPointsToDiscountCubit::onApply() {
    if (!state().rewardRatio) {
        return;
    }
    ConvertPointsToDiscountState next = state();
    next.isApply = !next.isApply;
    emit(next);
}
