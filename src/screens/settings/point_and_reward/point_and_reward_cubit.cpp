/*
 * Loads a shop's point and reward rules into four text fields, tracks whether the fields differ
 * from them, and saves both rules. Construction starts the load, which runs the two reads side by
 * side and keeps each loaded rule for comparison. The same two text-to-number functions serve the
 * comparison and the save, so both see the same values. The save checks the reward rule first,
 * then runs both writes and reports one result for the pair.
 */
#include "screens/settings/point_and_reward/point_and_reward_cubit.h"

#include <QPointer>
#include <cmath>

#include "constants/data_constants.h"
#include "core/api/auth/auth_api_client.h"
#include "core/di/get_it.h"
#include "core/logging/app_logger.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "utils/animation_loading.h"
#include "utils/dialog_utils.h"
#include "utils/formatters/usd_price_formatter.h"

namespace {

constexpr std::chrono::milliseconds kToastDuration{4000};

// One rule read on its own: the answer's data whatever its `success`; a failure (also
// data without one of the rule's keys) is logged and gives no rule.
template <typename Rule>
QCoro::Task<std::optional<Rule>> readRule(QCoro::Task<BaseResponse<Rule>> call, QString failure) {
    try {
        const BaseResponse<Rule> answer = co_await std::move(call);
        co_return answer.data;
    } catch (...) {
        logError(failure, {.error = currentLoggedError()});
    }
    co_return std::nullopt;
}

// Turns every outcome into a bool: an exception is logged and counts as false, as does an answer
// whose success isn't true. Callers can therefore await it without a try block.
QCoro::Task<bool> sent(QCoro::Task<BaseResponse<QJsonValue>> call) {
    try {
        const BaseResponse<QJsonValue> answer = co_await std::move(call);
        co_return answer.success == true;
    } catch (...) {
        logError(QStringLiteral("point and reward save failed"), {.error = currentLoggedError()});
    }
    co_return false;
}

// Rounds to the nearest whole number, halves away from zero: 2.4 gives "2" and 2.5 gives "3".
QString wholeText(double value) {
    return QString::number(std::llround(value));
}

}  // namespace

PointAndRewardCubit::PointAndRewardCubit(QObject* parent)
    : CubitMixin(PointAndRewardState{}, parent),
      m_rewardPoints(new SettingTextController(this)),
      m_rewardAmount(new SettingTextController(this)),
      m_cashRatio(new SettingTextController(this)),
      m_cardRatio(new SettingTextController(this)),
      m_shopId(getIt().get<SharedPrefManager>()->getString(PrefKeys::shopId).value_or(QString())) {
    // Not awaited: the constructor returns while the reads are still under way, and the fields
    // fill in later.
    initData();
}

double PointAndRewardCubit::pointsValue(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // A negative or unreadable number counts as 0, so no negative rule is ever sent.
    return ok && std::isfinite(value) && value > 0 ? value : 0;
}

// Keeps only the digits, so "$1,250" gives 1250 and no digits give 0. A decimal point is dropped
// as well, so the text must be a whole amount: "12.50" would read as 1250.
double PointAndRewardCubit::amountValue(const QString& text) {
    QString digits;
    for (const QChar c : text) {
        if (c.isDigit()) {
            digits.append(c);
        }
    }
    bool ok = false;
    const double value = digits.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

QCoro::Task<> PointAndRewardCubit::initData() {
    if (m_shopId.isEmpty()) {
        co_return;
    }
    QPointer<PointAndRewardCubit> self(this);
    emit(state().copyWith([](PointAndRewardState& s) { s.isLoading = true; }));
    try {
        // A QCoro task starts when it is created, so the second read is already on its way before
        // the first is awaited. Since readRule() catches failures, one failed read still lets the
        // other rule be shown.
        const auto auth = getIt().get<AuthApiClient>();
        // Both reads run at the same time.
        QCoro::Task<std::optional<PointReqDTO>> points =
            readRule(auth->getPoints(m_shopId), QStringLiteral("points load failed"));
        QCoro::Task<std::optional<RewardReqDTO>> rewards =
            readRule(auth->getRewards(m_shopId), QStringLiteral("rewards load failed"));
        const std::optional<PointReqDTO> loadedPoints = co_await std::move(points);
        const std::optional<RewardReqDTO> loadedRewards = co_await std::move(rewards);
        // The cubit may have been destroyed during the waits, and fill() writes to its fields.
        if (!self) {
            co_return;
        }
        fill(loadedPoints, loadedRewards);
    } catch (...) {
        logError(QStringLiteral("point and reward init failed"), {.error = currentLoggedError()});
    }
    // Reached after a caught exception too, so the loading flag doesn't stay set.
    if (self) {
        emit(state().copyWith([](PointAndRewardState& s) { s.isLoading = false; }));
    }
}

// A rule that didn't load leaves its fields and its comparison value as they were. A value of 0
// writes no text, and an empty field reads back as 0, so the two still count as equal.
void PointAndRewardCubit::fill(const std::optional<PointReqDTO>& points,
                               const std::optional<RewardReqDTO>& rewards) {
    if (points) {
        m_points = points;
        if (points->cashRatio > 0) {
            m_cashRatio->setText(wholeText(points->cashRatio));
        }
        if (points->cardRatio > 0) {
            m_cardRatio->setText(wholeText(points->cardRatio));
        }
    }
    if (rewards) {
        m_rewards = rewards;
        if (rewards->amount > 0) {
            m_rewardAmount->setText(
                USDRoundPriceFormatter::usdPriceFormat(wholeText(rewards->amount))
                    .value_or(QString()));
        }
        if (rewards->points > 0) {
            m_rewardPoints->setText(wholeText(rewards->points));
        }
    }
}

void PointAndRewardCubit::onChangeListener() {
    // Compares numbers, not texts, so "010" equals a loaded 10. The two checks in front protect
    // the reads behind them, and they make a rule that didn't load count as a difference, which
    // enables saving.
    const bool same = m_points && m_rewards &&
                      pointsValue(m_cashRatio->text()) == m_points->cashRatio &&
                      pointsValue(m_cardRatio->text()) == m_points->cardRatio &&
                      pointsValue(m_rewardPoints->text()) == m_rewards->points &&
                      amountValue(m_rewardAmount->text()) == m_rewards->amount;
    emit(state().copyWith([same](PointAndRewardState& s) { s.canSave = !same; }));
}

void PointAndRewardCubit::onAmountEdited(const QString& text) {
    // Too many digits for an amount keep the previous text.
    if (const auto formatted = USDRoundPriceFormatter::usdPriceFormat(text)) {
        m_rewardAmount->setText(*formatted);
    }
    // Runs even when the new text was refused, and reads the controller's text, not the argument.
    onChangeListener();
}

void PointAndRewardCubit::save() {
    QPointer<PointAndRewardCubit> self(this);
    // The callback holds a guarded pointer, so it does nothing if the cubit is gone when it runs.
    DataConstants::checkReadOnlyInvoke([self] {
        if (self) {
            self->onSave();
        }
    });
}

QCoro::Task<> PointAndRewardCubit::onSave() {
    if (m_shopId.isEmpty()) {
        co_return;
    }
    PointReqDTO points;
    points.cashRatio = pointsValue(m_cashRatio->text());
    points.cardRatio = pointsValue(m_cardRatio->text());
    RewardReqDTO rewards;
    rewards.amount = amountValue(m_rewardAmount->text());
    rewards.points = pointsValue(m_rewardPoints->text());
    // Checked before the loading display and before either write, so an incomplete reward rule
    // also holds back the point rule and leaves nothing to dismiss.
    if (!rewards.isRedeemable()) {
        DialogUtils::showFailedToast(kRewardIncomplete, kToastDuration);
        co_return;
    }
    AnimationLoading::showDotLoading();

    const auto auth = getIt().get<AuthApiClient>();
    // Both writes run at the same time.
    QCoro::Task<bool> pointsSent = sent(auth->updatePoints(points, m_shopId));
    // The shop id and the texts are all read before the first wait, because the cubit may be gone
    // after it.
    QCoro::Task<bool> rewardsSent = sent(auth->updateRewards(rewards, m_shopId));
    const bool pointsSaved = co_await std::move(pointsSent);
    const bool rewardsSaved = co_await std::move(rewardsSent);
    // The writes are separate requests, so one rule can be stored while the other fails; the
    // failure message then stands for both.
    if (pointsSaved && rewardsSaved) {
        DialogUtils::showSuccessToast(kSaved);
    } else {
        DialogUtils::showFailedToast(kSaveFailed, kToastDuration);
    }
    // Both outcomes get here, because sent() returns false for a failed call and lets no exception
    // out.
    AnimationLoading::dismiss();
}
