/*
 * Tracks the texts typed for a campaign and the audience picked for it. Each text edit is stored
 * first and then announced through ActiveButtonEvent, while the audience lives in the emitted
 * state. Moving on hands over the campaign given at construction, not the typed texts.
 */
#include "screens/settings/campaign_marketing/campaign_info_cubit.h"

#include "core/events/ui_events.h"
#include "routes/app_navigator.h"

CampaignInfoCubit::CampaignInfoCubit(QVariant campaign, QObject* parent)
    : CubitMixin<CampaignInfoState>(CampaignInfoState{}, parent),
      m_campaign(std::move(campaign)),
      m_filter(new FilterCampaignCubit(this)) {
    m_subscription = EventBusManager::eventBus().on<EnterFilterType>(
        this, [this](const EnterFilterType& e) { Q_EMIT scrollTo(e.value); });
}

CampaignInfoCubit::~CampaignInfoCubit() {
    m_filter->close();
}

void CampaignInfoCubit::onChangeCampaignType(CampaignType type) {
    emit(CampaignInfoState{type});
}

void CampaignInfoCubit::listEnterInfo() {
    // Nothing is trimmed, so a single space counts as filled.
    const bool filled = !m_name.isEmpty() && !m_content.isEmpty();
    EventBusManager::eventBus().fire(ActiveButtonEvent{filled});
}

void CampaignInfoCubit::chooseType(int type) {
    // Values other than 1 select all customers.
    onChangeCampaignType(type == 1 ? CampaignType::filters : CampaignType::allCustomers);
}

void CampaignInfoCubit::nameEdited(const QString& text) {
    m_name = text;
    listEnterInfo();
}

void CampaignInfoCubit::contentEdited(const QString& text) {
    m_content = text;
    listEnterInfo();
}

void CampaignInfoCubit::next() {
    if (AppNavigator* navigator = navigatorKey()) {
        navigator->pushNamed(QStringLiteral("/campaignMarketingReview"), m_campaign);
    }
}
