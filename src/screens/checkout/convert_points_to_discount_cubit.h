#pragma once

#include <optional>

#include "core/base/cubit_mixin.h"
#include "models/point_reward/reward_req_dto.h"

struct ConvertPointsToDiscountState {
    // Dollars off and the points they cost; none unless the shop's rule is redeemable.
    std::optional<RewardReqDTO> rewardRatio;
    bool isApply = false;

    friend bool operator==(const ConvertPointsToDiscountState&,
                           const ConvertPointsToDiscountState&) = default;
};

// The shop's reward rule and whether the checkout's customer redeems it (once).
class ConvertPointsToDiscountCubit : public CubitMixin<ConvertPointsToDiscountState> {
    Q_OBJECT
public:
    // Loads the rule at once.
    explicit ConvertPointsToDiscountCubit(QObject* parent = nullptr);

    QCoro::Task<> loadRule();
    void onApply();
};
