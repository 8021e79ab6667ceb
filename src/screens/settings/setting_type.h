/*
 * Numbers the settings menu's actions from zero in declaration order, registers them with Qt's
 * meta-object system, and gives the enumeration a short alias outside its namespace.
 */
#pragma once

#include <QObject>

namespace SettingTypes {
Q_NAMESPACE

// The settings menu's actions, in this order.
enum class SettingType {
    staffMember,
    services,
    campaignMarketing,
    billing,
    calendar,
    businessProfile,
    pointsAndReward,
    review,
    customers,
    blacklist,
    bookingSetting,
    checkinSetting,
    notificationSetting,
    switchAccount,
    contactSupport,
    logout,
};
Q_ENUM_NS(SettingType)

}  // namespace SettingTypes

using SettingType = SettingTypes::SettingType;
