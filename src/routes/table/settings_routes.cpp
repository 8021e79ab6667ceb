/*
 * Describes the settings pages, from the business profile and its hours to photos and campaigns.
 * Most rows make a fresh holder through newHolder or have no holder function; the functions here
 * cover the cases that need a flag or data from the argument. Booking hours use one page file for
 * two routes and differ in the flag given to the cubit. Album and upload share one function that
 * reads a map and joins a new photo cubit to the details holder found in it.
 */
#include <QVariantMap>

#include "models/campaign_marketing/campaign_marketing_dto.h"
#include "routes/route_page.h"
#include "routes/table/route_families.h"
#include "screens/settings/booking_setting/booking_setting_cubit.h"
#include "screens/settings/business_hours/booking_hour_cubit.h"
#include "screens/settings/business_profile/business_detail_cubit.h"
#include "screens/settings/campaign_marketing/campaign_info_cubit.h"
#include "screens/settings/campaign_marketing/campaign_list_cubit.h"
#include "screens/settings/campaign_marketing/campaign_review_cubit.h"
#include "screens/settings/check_in_setting/check_in_setting_cubit.h"
#include "screens/settings/holiday/holiday_hour_cubit.h"
#include "screens/settings/photos/upload_photo_cubit.h"
#include "screens/settings/setting_route_arg.h"
#include "screens/settings/social_media/social_media_cubit.h"

namespace route_table {

namespace {

// The booking hours in settings mode ("Save").
RouteHolder businessHours(const RouteSettings&) {
    // False is settings mode; /businessHoursForCreateShop opens the same BusinessHourPage.qml with
    // true, so a change to that page shows in both.
    return RouteHolder::own(std::make_unique<BookingHourCubit>(false));
}

// The booking hours for a new shop ("Next").
RouteHolder newShopHours(const RouteSettings&) {
    return RouteHolder::own(std::make_unique<BookingHourCubit>(true));
}

// The album or upload holder over the details holder of the map argument {holder, photos}
// or {holder, files, fromAlbum}.
RouteHolder photoHolder(const RouteSettings& s, UploadPhotoCubit::Page page) {
    // An argument that can't be read as a map becomes an empty one; the details pointer is then
    // null, the items are empty and fromAlbum is false.
    const QVariantMap arg = s.argument.toMap();
    // The holder travels as a QObject pointer and is cast back here; an object of another class
    // gives null. The new cubit gets it as a plain pointer, so this function takes no ownership of
    // it.
    auto* details =
        qobject_cast<BusinessDetailCubit*>(arg.value(QStringLiteral("holder")).value<QObject*>());
    const bool album = page == UploadPhotoCubit::Page::Album;
    // The page decides which key holds the items: Album reads "photos", Upload reads "files", and
    // the other key is ignored. A missing key gives an empty list, and a single string a list of
    // one.
    const QStringList items =
        arg.value(album ? QStringLiteral("photos") : QStringLiteral("files")).toStringList();
    // fromAlbum is read for both pages and is false when the key is missing, so an album caller
    // can leave it out.
    return RouteHolder::own(std::make_unique<UploadPhotoCubit>(
        details, page, items, arg.value(QStringLiteral("fromAlbum")).toBool()));
}

RouteHolder photoAlbum(const RouteSettings& s) {
    return photoHolder(s, UploadPhotoCubit::Page::Album);
}

RouteHolder uploadPhotos(const RouteSettings& s) {
    return photoHolder(s, UploadPhotoCubit::Page::Upload);
}

RouteHolder campaignInfo(const RouteSettings& s) {
    // The whole variant is handed over unread, so telling a campaign from no argument is left to
    // the cubit.
    return RouteHolder::own(std::make_unique<CampaignInfoCubit>(s.argument));
}

}  // namespace

std::vector<RouteRow> settingsRows() {
    namespace args = route_arguments;
    // The photo pages read their map themselves.
    const RouteArgumentCheck anyArgument = args::none();
    // One check serves the info and review pages, so both accept the same argument.
    const RouteArgumentCheck campaign = args::optional<CampaignMarketingDTO>("a campaign");
    return {
        {QLatin1String("/settings"), args::optional<SettingRouteArg>("a settings argument"),
         nullptr, QLatin1String("screens/settings/SettingPage.qml")},
        {QLatin1String("/businessProfile"), args::none(), nullptr,
         QLatin1String("screens/settings/business_profile/BusinessProfileScreen.qml")},
        {QLatin1String("/businessDetails"), args::none(), &newHolder<BusinessDetailCubit>,
         QLatin1String("screens/settings/business_profile/BusinessDetailScreen.qml")},
        {QLatin1String("/socialMedia"), args::none(), &newHolder<SocialMediaCubit>,
         QLatin1String("screens/settings/social_media/SocialMediaScreen.qml")},
        {QLatin1String("/uploadPhotos"), anyArgument, &uploadPhotos,
         QLatin1String("screens/settings/photos/UploadPhotosPage.qml")},
        {QLatin1String("/photoAlbum"), anyArgument, &photoAlbum,
         QLatin1String("screens/settings/photos/PhotoAlbumPage.qml")},
        {QLatin1String("/businessHours"), args::none(), &businessHours,
         QLatin1String("screens/settings/business_hours/BusinessHourPage.qml")},
        {QLatin1String("/businessHoursForCreateShop"), args::none(), &newShopHours,
         QLatin1String("screens/settings/business_hours/BusinessHourPage.qml")},
        {QLatin1String("/holidayHours"), args::none(), &newHolder<HolidayHourCubit>,
         QLatin1String("screens/settings/holiday/HolidayHours.qml")},
        {QLatin1String("/defaultViewSetting"), args::none(), nullptr,
         QLatin1String("screens/settings/default_view/DefaultViewSettingPage.qml")},
        {QLatin1String("/bookingSetting"), args::none(), &newHolder<BookingSettingCubit>,
         QLatin1String("screens/settings/booking_setting/BookingSetting.qml")},
        {QLatin1String("/checkinSetting"), args::none(), &newHolder<CheckInSettingCubit>,
         QLatin1String("screens/settings/check_in_setting/CheckInSetting.qml")},
        {QLatin1String("/campaignMarketing"), args::none(), &newHolder<CampaignListCubit>,
         QLatin1String("screens/settings/campaign_marketing/CampaignMarketingPage.qml")},
        {QLatin1String("/campaignMarketingInfo"), campaign, &campaignInfo,
         QLatin1String("screens/settings/campaign_marketing/CampaignInfoPage.qml")},
        {QLatin1String("/campaignMarketingReview"), campaign, &newHolder<CampaignReviewCubit>,
         QLatin1String("screens/settings/campaign_marketing/CampaignReviewPage.qml")},
    };
}

}  // namespace route_table
