#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <optional>

#include "core/base/cubit_mixin.h"
#include "models/point_reward/point_req_dto.h"
#include "models/point_reward/reward_req_dto.h"
#include "screens/settings/point_and_reward/point_and_reward_state.h"
#include "screens/settings/widgets/setting_text_controller.h"

// The shop's loyalty rules ("/pointsAndReward"): points per dollar paid in cash and by
// card, and how many points buy how many dollars. Both rules are read when the page
// opens and written together on "Save".
class PointAndRewardCubit : public CubitMixin<PointAndRewardState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the route")
    Q_PROPERTY(PointAndRewardState state READ state NOTIFY stateChanged)
    Q_PROPERTY(SettingTextController* rewardPoints READ rewardPoints CONSTANT)
    Q_PROPERTY(SettingTextController* rewardAmount READ rewardAmount CONSTANT)
    Q_PROPERTY(SettingTextController* cashRatio READ cashRatio CONSTANT)
    Q_PROPERTY(SettingTextController* cardRatio READ cardRatio CONSTANT)
public:
    static inline const QString kSaved =
        QStringLiteral("Update convert points and rewards successfully");
    static inline const QString kSaveFailed =
        QStringLiteral("Update convert points and rewards failed");
    // A reward of no points or no dollars would give the discount for nothing.
    static inline const QString kRewardIncomplete =
        QStringLiteral("Enter the points and the reward amount, both more than 0");

    explicit PointAndRewardCubit(QObject* parent = nullptr);

    SettingTextController* rewardPoints() const { return m_rewardPoints; }
    SettingTextController* rewardAmount() const { return m_rewardAmount; }
    SettingTextController* cashRatio() const { return m_cashRatio; }
    SettingTextController* cardRatio() const { return m_cardRatio; }

    // After every edit: "Save" is off exactly when all four values equal the loaded rules.
    Q_INVOKABLE void onChangeListener();
    // The amount field's edit: kept as whole dollars, "$" and "#,##0", then compared.
    Q_INVOKABLE void onAmountEdited(const QString& text);
    // "Save": refused for a read-only session, else onSave.
    Q_INVOKABLE void save();
    QCoro::Task<> onSave();

    // A points field as a number: text that is not a number, or a negative one, is 0.
    static double pointsValue(const QString& text);
    // The amount field as whole dollars: its digits only, 0 when none.
    static double amountValue(const QString& text);

private:
    QCoro::Task<> initData();
    void fill(const std::optional<PointReqDTO>& points, const std::optional<RewardReqDTO>& rewards);

    SettingTextController* m_rewardPoints;
    SettingTextController* m_rewardAmount;
    SettingTextController* m_cashRatio;
    SettingTextController* m_cardRatio;
    QString m_shopId;
    std::optional<PointReqDTO> m_points;
    std::optional<RewardReqDTO> m_rewards;
};
