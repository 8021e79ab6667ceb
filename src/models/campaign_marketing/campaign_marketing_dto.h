#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

#include "models/campaign_marketing/campaign_marketing_type.h"

// One marketing campaign; only written. The audience and design members are carried
// as JSON values the system never sets.
struct CampaignMarketingDTO {
    std::optional<QString> id;
    std::optional<QString> name;
    QJsonValue content;
    CampaignMarketingType status = CampaignMarketingType::draft;
    QJsonValue jsonFile;
    QJsonValue clientSegmentId;
    QJsonValue filters;
    QJsonValue clientCount;
    QJsonValue lockedByUserId;
    QJsonValue lockedByFullName;
    QJsonValue lockId;
    std::optional<QDateTime> createdAt;
    QDateTime updatedAt;
    QDateTime sendAt;

    // Every key; dates as the instant in UTC with milliseconds and "Z", an unset
    // `createdAt` as null.
    QJsonObject toJson() const;
};
