/*
 * Turns an amount typed on the points keypad into a signed change, sends it to the review service
 * and closes the dialog request with the new total. The done method passes the read-only gate and
 * hands over to submit, which refuses a redeem above the balance before any request goes out.
 */
#include "screens/appointment/widgets/points_dialog_model.h"

#include <QJsonObject>
#include <QPointer>

#include "constants/data_constants.h"
#include "core/api/review/review_api_client.h"
#include "core/base/parse_dio_error.h"
#include "core/di/get_it.h"
#include "core/network/dio_exception.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "utils/animation_loading.h"
#include "utils/dialog_request.h"
#include "utils/dialog_utils.h"

void PointsDialogModel::setSegment(int segment) {
    if (segment != m_segment) {
        m_segment = segment;
        Q_EMIT changed();
    }
}

void PointsDialogModel::done(int amount, DialogRequest* request) {
    QPointer<PointsDialogModel> self(this);
    QPointer<DialogRequest> target(request);
    // The closure holds weak pointers, so a run after the model or the request is gone does
    // nothing.
    DataConstants::checkReadOnlyInvoke([self, target, amount] {
        if (self) {
            self->submit(amount, target.data());
        }
    });
}

QCoro::Task<> PointsDialogModel::submit(int amount, DialogRequest* request) {
    QPointer<DialogRequest> target(request);
    if (m_segment == 1 && amount > m_points) {
        QCoro::Task<> shown = DialogUtils::showOkDialog(kNotEnough);
        co_await std::move(shown);
        co_return;
    }
    // With 120 points, redeeming 50 gives change -50 and total 70; rewarding 50 gives 50 and 170.
    const int change = m_segment == 1 ? -amount : amount;
    const int total = m_points + change;
    const QString shopId =
        getIt().get<SharedPrefManager>()->getString(PrefKeys::shopId).value_or(QString());
    AnimationLoading::showDotLoading();
    bool ok = false;
    QString failure;
    try {
        QCoro::Task<BaseResponse<QJsonValue>> call = getIt().get<ReviewApiClient>()->updatePoint(
            shopId, m_customerId, QJsonObject{{QStringLiteral("amount"), change}});
        const BaseResponse<QJsonValue> answer = co_await std::move(call);
        // An answer without a success flag counts as a refusal.
        ok = answer.success == true;
        failure = answer.message.value_or(QString());
    } catch (const DioException& e) {
        failure = parseDioError(e).message;
    } catch (...) {
        failure.clear();
    }
    AnimationLoading::dismiss();
    if (ok) {
        // After the wait only locals and static texts are used, so the model itself may already be
        // gone here.
        if (target) {
            target->close(total);
        }
        co_return;
    }
    // The keypad stays open with the amount; the desk is told why nothing changed.
    failure = failure.trimmed();
    DialogUtils::showOkDialog(failure.isEmpty() ? kFailed : failure);
}
