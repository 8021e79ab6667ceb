/*
 * Gives a campaign state its JSON text, display label and qualified name, the first two from a
 * table indexed by the enum value.
 */
#include "models/campaign_marketing/campaign_marketing_type.h"

#include <array>

namespace {

struct TypeTraits {
    const char* value;
    const char* label;
};

// Keep the rows in enum order; a state added to the enum needs its row at the same position.
constexpr std::array<TypeTraits, 2> kTraits{{
    {"draft", "Draft"},
    {"active", "Active"},
}};

const TypeTraits& traits(CampaignMarketingType type) {
    return kTraits[static_cast<size_t>(type)];
}

}  // namespace

QString campaignMarketingTypeValue(CampaignMarketingType type) {
    return QString::fromLatin1(traits(type).value);
}

QString campaignMarketingTypeLabel(CampaignMarketingType type) {
    return QString::fromLatin1(traits(type).label);
}

QString campaignMarketingTypeName(CampaignMarketingType type) {
    // The member names are the JSON texts.
    return QStringLiteral("CampaignMarketingType.") + campaignMarketingTypeValue(type);
}
