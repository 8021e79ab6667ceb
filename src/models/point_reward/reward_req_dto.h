#pragma once

#include <QJsonObject>

// The reward rule: `points` points are worth `amount` dollars. Both keys are required.
struct RewardReqDTO {
    double amount = 0;
    double points = 0;

    // Each key must hold a JSON number (absent or null throws JsonTypeError).
    static RewardReqDTO fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    // Whether the rule can be redeemed: some points buy some dollars. A rule of 0 points
    // would give every customer the discount for nothing.
    bool isRedeemable() const { return points > 0 && amount > 0; }

    friend bool operator==(const RewardReqDTO&, const RewardReqDTO&) = default;
};
