/*
 * Reads and writes the point and reward rules, each a pair of numbers. Both readers use one strict
 * helper, so a missing key stops the read instead of leaving the default 0.
 */
#include "models/base/json_reader.h"
#include "models/point_reward/point_req_dto.h"
#include "models/point_reward/reward_req_dto.h"

namespace {

double requiredReal(const QJsonObject& json, const QString& key) {
    const QJsonValue v = json.value(key);
    // An absent key gives an undefined value, which fails this check as null does. A number sent
    // as text, such as "5", throws too.
    if (!v.isDouble()) {
        throw JsonTypeError(key, QStringLiteral("number"));
    }
    return v.toDouble();
}

}  // namespace

PointReqDTO PointReqDTO::fromJson(const QJsonObject& json) {
    PointReqDTO out;
    out.cashRatio = requiredReal(json, QStringLiteral("cashRatio"));
    out.cardRatio = requiredReal(json, QStringLiteral("cardRatio"));
    return out;
}

QJsonObject PointReqDTO::toJson() const {
    return QJsonObject{{QStringLiteral("cashRatio"), cashRatio},
                       {QStringLiteral("cardRatio"), cardRatio}};
}

RewardReqDTO RewardReqDTO::fromJson(const QJsonObject& json) {
    RewardReqDTO out;
    out.amount = requiredReal(json, QStringLiteral("amount"));
    // 0 is accepted here; `isRedeemable` is what then returns false.
    out.points = requiredReal(json, QStringLiteral("points"));
    return out;
}

QJsonObject RewardReqDTO::toJson() const {
    return QJsonObject{{QStringLiteral("amount"), amount}, {QStringLiteral("points"), points}};
}
