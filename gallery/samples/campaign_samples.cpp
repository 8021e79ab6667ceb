/*
 * Lists the gallery samples for the campaign list, info and review pages. Where a state needs more
 * than the freshly opened page, its opened function casts the holder to the page's cubit and sets
 * values through it; a holder of another class is left alone.
 */
#include "gallery_sample.h"

#include <QDateTime>

#include "screens/settings/campaign_marketing/campaign_info_cubit.h"
#include "screens/settings/campaign_marketing/campaign_list_cubit.h"
#include "screens/settings/campaign_marketing/campaign_review_cubit.h"

QList<GallerySample> gallery_samples::campaign() {
    return {
        {.route = QStringLiteral("/campaignMarketing"), .state = QStringLiteral("loading")},
        {.route = QStringLiteral("/campaignMarketing"),
         .state = QStringLiteral("loaded"),
         .opened =
             [](QObject* holder) {
                 if (auto* list = qobject_cast<CampaignListCubit*>(holder)) {
                     QList<CampaignMarketingDTO> samples{CampaignListCubit::draftSample(),
                                                         CampaignListCubit::activeSample()};
                     // Publishing the two samples as a new state fills the list directly, while
                     // the loading sample above has no step.
                     list->emit(list->state().copyWith(std::move(samples), true));
                 }
             }},
        {.route = QStringLiteral("/campaignMarketingInfo"), .state = QStringLiteral("new")},
        {.route = QStringLiteral("/campaignMarketingInfo"),
         .state = QStringLiteral("filters"),
         .opened =
             [](QObject* holder) {
                 if (auto* info = qobject_cast<CampaignInfoCubit*>(holder)) {
                     info->chooseType(1);
                     info->filter()->onChangeMoreThanDay(30);
                     info->filter()->onChangeMoreThanPoint(250);
                     info->filter()->onChangeBirthdayList(QList<int>{3, 1, 12, 9});
                 }
             }},
        {.route = QStringLiteral("/campaignMarketingReview"),
         .state = QStringLiteral("later"),
         .opened =
             [](QObject* holder) {
                 if (auto* review = qobject_cast<CampaignReviewCubit*>(holder)) {
                     review->chooseType(1);
                     // The day follows the system clock, so the picture changes daily: 30 January
                     // gives 2 February. An empty QTime makes Qt use midnight, and the next call
                     // supplies 15:30.
                     review->onSelectDate(QDateTime(QDate::currentDate().addDays(3), QTime()));
                     review->onChangedTime(15, 30);
                 }
             }},
    };
}
