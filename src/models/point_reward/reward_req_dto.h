#pragma once

#include <QJsonObject>

// The reward rule: `points` points are worth `amount` dollars. Both keys are required.
struct RewardReqDTO {
    double amount = 0;
    double points = 0;

    // Each key must hold a JSON number (absent or null throws JsonTypeError).
    static RewardReqDTO fromJson(const QJsonObject& json);
    QJsonObject toJson() const;

    friend bool operator==(const RewardReqDTO&, const RewardReqDTO&) = default;
};
