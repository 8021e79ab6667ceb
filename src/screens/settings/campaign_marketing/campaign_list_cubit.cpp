/*
 * Fills a campaign list from built-in samples after a wait, without a request. Construction,
 * refresh and a long enough pull all reload through getCampaigns, which first replaces the state
 * with a fresh loading one; loadMore skips that step. A search puts the draft sample in the list
 * whatever the text was. Both coroutines check after the wait that the cubit still exists before
 * they emit.
 */
#include "screens/settings/campaign_marketing/campaign_list_cubit.h"

#include <QCoro/QCoroTimer>
#include <QPointer>

#include "utils/animation_loading.h"
#include "utils/date_texts.h"
#include "utils/date_time_utils.h"

namespace {

// How far the list must be pulled past its top to reload.
constexpr qreal kRefreshDistance = 60;

CampaignMarketingDTO sample(const QString& id, const QString& name, CampaignMarketingType status) {
    CampaignMarketingDTO c;
    c.id = id;
    c.name = name;
    c.status = status;
    // Read once, so both times of a sample are identical.
    const QDateTime now = DateTimeUtils::shopNow();
    c.updatedAt = now;
    c.sendAt = now;
    return c;
}

}  // namespace

CampaignListCubit::CampaignListCubit(std::chrono::milliseconds wait, QObject* parent)
    : CubitMixin<CampaignListState>(CampaignListState{}, parent), m_wait(wait) {
    // Runs up to the first wait inside the constructor, so the loading state is emitted before
    // anyone can connect to the new object.
    refresh();
}

CampaignMarketingDTO CampaignListCubit::draftSample() {
    return sample(QStringLiteral("id"), QStringLiteral("Campaign Name"),
                  CampaignMarketingType::draft);
}

CampaignMarketingDTO CampaignListCubit::activeSample() {
    return sample(QStringLiteral("id2"), QStringLiteral("Campaign Name2"),
                  CampaignMarketingType::active);
}

QString CampaignListCubit::timeText(const CampaignMarketingDTO& campaign) {
    const QString time = DateTexts::toMMMddHHmmA(DateTimeUtils::convertToShopTz(campaign.sendAt));
    return campaign.status == CampaignMarketingType::active ? time
                                                            : QStringLiteral("Last edited ") + time;
}

QVariantList CampaignListCubit::rows() const {
    QVariantList out;
    for (const CampaignMarketingDTO& c : state().campaigns) {
        out.append(QVariantMap{
            {QStringLiteral("name"), c.name.value_or(QString())},
            {QStringLiteral("active"), c.status == CampaignMarketingType::active},
            {QStringLiteral("status"), campaignMarketingTypeLabel(c.status)},
            {QStringLiteral("time"), timeText(c)},
        });
    }
    return out;
}

QCoro::Task<bool> CampaignListCubit::getCampaigns(bool isRefresh) {
    QPointer<CampaignListCubit> self(this);
    if (isRefresh) {
        CampaignListState loading;
        loading.isLoading = true;
        emit(std::move(loading));
    }
    const std::chrono::milliseconds wait = m_wait;
    co_await QCoro::sleepFor(wait);
    if (!self) {
        co_return false;
    }
    QList<CampaignMarketingDTO> samples{draftSample(), activeSample()};
    emit(state().copyWith(std::move(samples), true));
    co_return true;
}

QCoro::Task<> CampaignListCubit::onSearch(QString text) {
    // An empty search leaves the present list as it is.
    if (text.isEmpty()) {
        co_return;
    }
    QPointer<CampaignListCubit> self(this);
    AnimationLoading::showDotLoading();
    const std::chrono::milliseconds wait = m_wait;
    co_await QCoro::sleepFor(wait);
    // Comes before the check on the cubit, so the loading dots go away even when the page was
    // closed during the wait.
    AnimationLoading::dismiss();
    if (!self) {
        co_return;
    }
    QList<CampaignMarketingDTO> found{draftSample()};
    emit(state().copyWith(std::move(found)));
}

void CampaignListCubit::refresh() {
    getCampaigns(true);
}

void CampaignListCubit::loadMore() {
    if (!state().isFinished && !state().isLoading) {
        getCampaigns(false);
    }
}

void CampaignListCubit::search(const QString& text) {
    // Trimmed first, so a text of blanks alone counts as empty and is ignored.
    onSearch(text.trimmed());
}

void CampaignListCubit::pulled(qreal distance) {
    // The limit itself counts: a pull of 60 reloads, 59.5 does not.
    if (distance >= kRefreshDistance) {
        refresh();
    }
}
