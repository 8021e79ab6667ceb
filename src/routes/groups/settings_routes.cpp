/*
 * A table maps each settings route name to a small function that builds its page, and
 * buildSettingsRoute looks the name up and runs the match. Most entries go through a helper:
 * withHolder for a holder made without arguments, businessHours for the two modes of one page,
 * photoPage for the two photo pages. The remaining entries build the RoutePage directly, either
 * with no holder or with one that needs the route's argument. A holder created here is passed as
 * the fourth argument and so belongs to its page.
 */
#include <functional>
#include <map>

#include "routes/route_groups.h"
#include "routes/route_page.h"
#include "screens/settings/booking_setting/booking_setting_cubit.h"
#include "screens/settings/business_hours/booking_hour_cubit.h"
#include "screens/settings/business_profile/business_detail_cubit.h"
#include "screens/settings/campaign_marketing/campaign_info_cubit.h"
#include "screens/settings/campaign_marketing/campaign_list_cubit.h"
#include "screens/settings/campaign_marketing/campaign_review_cubit.h"
#include "screens/settings/check_in_setting/check_in_setting_cubit.h"
#include "screens/settings/holiday/holiday_hour_cubit.h"
#include "screens/settings/photos/upload_photo_cubit.h"
#include "screens/settings/social_media/social_media_cubit.h"

namespace route_groups {

namespace {

// A page whose route creates its own state holder.
template <typename Holder>
std::unique_ptr<RoutePage> withHolder(const RouteSettings& s, const char* qml) {
    // Holder must have a constructor that takes nothing and must derive from BaseCubit, since
    // RoutePage adopts it as its child. The path arrives as a plain pointer, which QStringLiteral
    // cannot take, hence the conversion at run time.
    return std::make_unique<RoutePage>(
        s.name, s.argument, RoutesManager::pageUrl(QString::fromLatin1(qml)), new Holder());
}

// The booking-hours page in settings mode ("Save") or for a new shop ("Next").
std::unique_ptr<RoutePage> businessHours(const RouteSettings& s, bool isCreateShop) {
    // Both routes share one QML file, so the flag given to the holder is the only difference made
    // here between the two modes.
    return std::make_unique<RoutePage>(s.name, s.argument,
                                       RoutesManager::pageUrl(QStringLiteral(
                                           "screens/settings/business_hours/BusinessHourPage.qml")),
                                       new BookingHourCubit(isCreateShop));
}

// The album or upload page over the details holder of the map argument {holder, photos}
// or {holder, files, fromAlbum}.
std::unique_ptr<RoutePage> photoPage(const RouteSettings& s, UploadPhotoCubit::Page page,
                                     const char* qml) {
    // An argument that is not a map turns into an empty one, and the reads below then give a null
    // holder, an empty list and false.
    const QVariantMap arg = s.argument.toMap();
    // The map stores the holder as a plain QObject pointer, so its real type is tested here. A
    // missing entry or an object of another class gives null.
    auto* details =
        qobject_cast<BusinessDetailCubit*>(arg.value(QStringLiteral("holder")).value<QObject*>());
    const bool album = page == UploadPhotoCubit::Page::Album;
    // Only the key of the requested page is read. With Page::Album and {photos: [a, b]} the items
    // are a and b; with Page::Upload the same map gives an empty list, because "files" is absent.
    const QStringList items =
        arg.value(album ? QStringLiteral("photos") : QStringLiteral("files")).toStringList();
    // The page owns the new UploadPhotoCubit but not the details holder, which is only passed
    // along by pointer. A map without "fromAlbum", as on the album route, gives false.
    return std::make_unique<RoutePage>(
        s.name, s.argument, RoutesManager::pageUrl(QString::fromLatin1(qml)),
        new UploadPhotoCubit(details, page, items,
                             arg.value(QStringLiteral("fromAlbum")).toBool()));
}

}  // namespace

std::unique_ptr<RoutePage> buildSettingsRoute(const RouteSettings& s) {
    using Builder = std::function<std::unique_ptr<RoutePage>(const RouteSettings&)>;
    // The table is built on the first call and kept for the rest of the run. The functions capture
    // nothing and work on the settings passed to them, so no entry holds on to an earlier request.
    // A name listed twice would keep just one of its entries, without an error.
    static const std::map<QString, Builder> builders = {
        {QStringLiteral("/businessProfile"),
         [](const RouteSettings& r) {
             return std::make_unique<RoutePage>(
                 r.name, r.argument,
                 RoutesManager::pageUrl(QStringLiteral(
                     "screens/settings/business_profile/BusinessProfileScreen.qml")));
         }},
        {QStringLiteral("/businessDetails"),
         [](const RouteSettings& r) {
             // This holder is the type that photoPage expects under "holder", so the photo routes
             // can work on the details opened here.
             return withHolder<BusinessDetailCubit>(
                 r, "screens/settings/business_profile/BusinessDetailScreen.qml");
         }},
        {QStringLiteral("/businessHours"),
         [](const RouteSettings& r) { return businessHours(r, false); }},
        {QStringLiteral("/businessHoursForCreateShop"),
         [](const RouteSettings& r) { return businessHours(r, true); }},
        {QStringLiteral("/holidayHours"),
         [](const RouteSettings& r) {
             return withHolder<HolidayHourCubit>(r, "screens/settings/holiday/HolidayHours.qml");
         }},
        {QStringLiteral("/photoAlbum"),
         [](const RouteSettings& r) {
             // The page kind and the QML file must be changed together, since the kind decides
             // which key of the argument is read.
             return photoPage(r, UploadPhotoCubit::Page::Album,
                              "screens/settings/photos/PhotoAlbumPage.qml");
         }},
        {QStringLiteral("/uploadPhotos"),
         [](const RouteSettings& r) {
             return photoPage(r, UploadPhotoCubit::Page::Upload,
                              "screens/settings/photos/UploadPhotosPage.qml");
         }},
        {QStringLiteral("/defaultViewSetting"),
         [](const RouteSettings& r) {
             return std::make_unique<RoutePage>(
                 r.name, r.argument,
                 RoutesManager::pageUrl(
                     QStringLiteral("screens/settings/default_view/DefaultViewSettingPage.qml")));
         }},
        {QStringLiteral("/socialMedia"),
         [](const RouteSettings& r) {
             return withHolder<SocialMediaCubit>(
                 r, "screens/settings/social_media/SocialMediaScreen.qml");
         }},
        {QStringLiteral("/campaignMarketing"),
         [](const RouteSettings& r) {
             return withHolder<CampaignListCubit>(
                 r, "screens/settings/campaign_marketing/CampaignMarketingPage.qml");
         }},
        {QStringLiteral("/campaignMarketingInfo"),
         [](const RouteSettings& r) {
             // withHolder does not fit here, because this holder is constructed from the route's
             // argument.
             return std::make_unique<RoutePage>(
                 r.name, r.argument,
                 RoutesManager::pageUrl(
                     QStringLiteral("screens/settings/campaign_marketing/CampaignInfoPage.qml")),
                 new CampaignInfoCubit(r.argument));
         }},
        {QStringLiteral("/campaignMarketingReview"),
         [](const RouteSettings& r) {
             return withHolder<CampaignReviewCubit>(
                 r, "screens/settings/campaign_marketing/CampaignReviewPage.qml");
         }},
        {QStringLiteral("/settings"),
         [](const RouteSettings& r) {
             return std::make_unique<RoutePage>(
                 r.name, r.argument,
                 RoutesManager::pageUrl(QStringLiteral("screens/settings/SettingPage.qml")));
         }},
        {QStringLiteral("/bookingSetting"),
         [](const RouteSettings& r) {
             return withHolder<BookingSettingCubit>(
                 r, "screens/settings/booking_setting/BookingSetting.qml");
         }},
        {QStringLiteral("/checkinSetting"),
         [](const RouteSettings& r) {
             return withHolder<CheckInSettingCubit>(
                 r, "screens/settings/check_in_setting/CheckInSetting.qml");
         }},
    };
    // The lookup needs the exact name, including the leading slash and the case of the letters.
    const auto it = builders.find(s.name);
    // The function runs on each request, so opening the same route twice gives two pages, each
    // with its own holder where the route makes one.
    return it == builders.end() ? nullptr : it->second(s);
}

}  // namespace route_groups
