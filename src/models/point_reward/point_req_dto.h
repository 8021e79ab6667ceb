#pragma once

#include <QJsonObject>

// How many points a dollar earns, paid in cash or by card. Both keys are required.
struct PointReqDTO {
    double cashRatio = 0;
    double cardRatio = 0;

    // Each key must hold a JSON number (absent or null throws JsonTypeError).
    static PointReqDTO fromJson(const QJsonObject& json);
    QJsonObject toJson() const;

    friend bool operator==(const PointReqDTO&, const PointReqDTO&) = default;
};
