#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QVariant>

#include "core/base/cubit_mixin.h"
#include "core/events/event_bus.h"
#include "screens/settings/campaign_marketing/filter_campaign_cubit.h"

// Who receives a campaign.
enum class CampaignType { allCustomers, filters };

struct CampaignInfoState {
    CampaignType campaignType = CampaignType::allCustomers;
    friend bool operator==(const CampaignInfoState&, const CampaignInfoState&) = default;
};

// The campaign details page's holder: the name and content as typed, the audience, and
// the page's filters. Nothing is stored or sent.
class CampaignInfoCubit : public CubitMixin<CampaignInfoState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the route")
    Q_PROPERTY(bool filtersChosen READ filtersChosen NOTIFY stateChanged)
    Q_PROPERTY(FilterCampaignCubit* filter READ filter CONSTANT)
    // The campaign the page was opened with (none for a new one), handed on unchanged.
    Q_PROPERTY(QVariant campaign READ campaign CONSTANT)
public:
    explicit CampaignInfoCubit(QVariant campaign = {}, QObject* parent = nullptr);
    ~CampaignInfoCubit() override;

    bool filtersChosen() const { return state().campaignType == CampaignType::filters; }
    FilterCampaignCubit* filter() const { return m_filter; }
    QVariant campaign() const { return m_campaign; }
    const QString& name() const { return m_name; }
    const QString& content() const { return m_content; }

    void onChangeCampaignType(CampaignType type);
    // Posts whether the name and the content both hold text.
    void listEnterInfo();

    // 0 all customers, 1 custom filters.
    Q_INVOKABLE void chooseType(int type);
    Q_INVOKABLE void nameEdited(const QString& text);
    Q_INVOKABLE void contentEdited(const QString& text);
    // "Save & Next": the review page, whatever the button's colour.
    Q_INVOKABLE void next();

Q_SIGNALS:
    // A filter popover closed (true: show the top) or a number field was tapped (false:
    // show the bottom).
    void scrollTo(bool top);

private:
    QVariant m_campaign;
    QString m_name;
    QString m_content;
    FilterCampaignCubit* m_filter;
    EventBus::Subscription m_subscription;
};
