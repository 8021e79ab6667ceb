/*
 * Supplies the settings menu's entries by role and converts an entry to a map for the views. The
 * admin and staff lists are built at their first request and stay in function-local statics until
 * resetForTests empties them. settings() chooses between them on each call, and gridEntries()
 * extends a copy of the chosen list.
 */
#include "screens/settings/setting_model.h"

#include <optional>

#include "constants/data_constants.h"
#include "utils/app_utils.h"

namespace {

using T = SettingType;

// An empty optional means "not built yet". The reference lets adminSettings fill this one store
// and resetForTests empty it.
std::optional<QList<SettingModel>>& adminStore() {
    static std::optional<QList<SettingModel>> list;
    return list;
}

std::optional<QList<SettingModel>>& staffStore() {
    static std::optional<QList<SettingModel>> list;
    return list;
}

QList<SettingModel> buildAdmin() {
    QList<SettingModel> list{
        {T::businessProfile, QStringLiteral("assets/icons/ic_business_profile.svg"),
         QStringLiteral("Business Setup"),
         QStringLiteral("Business details, Social Media, Business hours")},
        {T::staffMember, QStringLiteral("assets/icons/ic_profile.svg"),
         QStringLiteral("Staff members"),
         QStringLiteral("Staff details, working hours, time off and online booking availability.")},
        {T::services, QStringLiteral("assets/icons/ic_menu_alt_3.svg"), QStringLiteral("Services"),
         QStringLiteral("Service categories, duration, pricing, time, provider.")},
        {T::billing, QStringLiteral("assets/icons/ic_billing.svg"), QStringLiteral("SMS Credit"),
         QStringLiteral(
             "Credits are used when send out: Notification, Marketing, Two-Way Texting")},
        {T::bookingSetting, QStringLiteral("assets/icons/ic_booking_setting.svg"),
         QStringLiteral("Booking Setting"), QString()},
        {T::checkinSetting, QStringLiteral("assets/icons/ic_confirmed.svg"),
         QStringLiteral("Check in Setting"), QString()},
        {T::calendar, QStringLiteral("assets/icons/ic_calender_outline.svg"),
         QStringLiteral("Default view"),
         QStringLiteral("Setting your default calendar view as day/agenda.")},
        {T::pointsAndReward, QStringLiteral("assets/icons/ic_point_and_reward.svg"),
         QStringLiteral("Points & Reward"),
         QStringLiteral("Earn points by payment and Redeem points at checkout.")},
    };
    // Evaluated only while building, so a later change of screen size shows after a reset and not
    // before. The entry is appended here to stand between "Points & Reward" and "Review".
    if (AppUtils::isTablet()) {
        list.append(
            {T::customers, QStringLiteral("assets/icons/ic_person.svg"),
             QStringLiteral("Customers"),
             QStringLiteral("Customer details, visits, appointment histories and Membership.")});
    }
    list.append({T::review, QStringLiteral("assets/icons/ic_review.svg"), QStringLiteral("Review"),
                 QStringLiteral("Connect your Google review, auto reply your Google review")});
    list.append({T::blacklist, QStringLiteral("assets/icons/ic_doc.svg"),
                 QStringLiteral("Blacklist"),
                 QStringLiteral("Restricted booking customer phone number from the list.")});
    return list;
}

}  // namespace

QVariantMap SettingModel::toVariant() const {
    // The type travels as a plain number, which SettingPageModel::onSettingTap casts back to the
    // enum.
    return {{QStringLiteral("type"), static_cast<int>(type)},
            {QStringLiteral("icon"), icon},
            {QStringLiteral("title"), title},
            {QStringLiteral("subtitle"), subtitle},
            {QStringLiteral("raster"), isRaster()}};
}

namespace setting_lists {

// The reference points into the store, so it must not be held across resetForTests, which destroys
// the list.
const QList<SettingModel>& adminSettings() {
    if (!adminStore()) {
        adminStore() = buildAdmin();
    }
    return *adminStore();
}

const QList<SettingModel>& staffSettings() {
    if (!staffStore()) {
        // Reuses the staffMember type under another title; the tap handler tells the two apart by
        // role.
        staffStore() = QList<SettingModel>{
            {T::staffMember, QStringLiteral("assets/icons/ic_profile.svg"),
             QStringLiteral("My Profile"),
             QStringLiteral("details, schedules, permissions, compensation, and more")}};
    }
    return *staffStore();
}

const QList<SettingModel>& settings() {
    // The role is read on each call, so a change of role needs no reset. Any value other than
    // exactly "Staff", an empty one included, gets the admin list.
    return DataConstants::role == QStringLiteral("Staff") ? staffSettings() : adminSettings();
}

QList<SettingModel> gridEntries(int shopCount) {
    // A copy, because appending to the kept list would add the extra entries again on every call.
    QList<SettingModel> list = settings();
    // For staff, one shop gives three entries (My Profile, Contact support, Logout) and two shops
    // give four. A count of 0 is treated like 1.
    if (shopCount > 1) {
        list.append({T::switchAccount, QStringLiteral("assets/icons/ic_switch_account.svg"),
                     QStringLiteral("Switch account"), QString()});
    }
    list.append({T::contactSupport, QStringLiteral("assets/images/ic_contact_support.png"),
                 QStringLiteral("Contact support"), QString()});
    list.append({T::logout, QStringLiteral("assets/icons/ic_logout2.svg"), QStringLiteral("Logout"),
                 QString()});
    return list;
}

void resetForTests() {
    // Both stores go back to "not built", so the next request builds again and repeats the tablet
    // check.
    adminStore().reset();
    staffStore().reset();
}

}  // namespace setting_lists
