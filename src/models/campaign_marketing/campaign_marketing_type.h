#pragma once

#include <QString>

// The state of a marketing campaign, in this order.
enum class CampaignMarketingType { draft, active };

// The JSON text ("draft", "active").
QString campaignMarketingTypeValue(CampaignMarketingType type);
// The display label ("Draft", "Active").
QString campaignMarketingTypeLabel(CampaignMarketingType type);
// "CampaignMarketingType." followed by the member's name.
QString campaignMarketingTypeName(CampaignMarketingType type);
