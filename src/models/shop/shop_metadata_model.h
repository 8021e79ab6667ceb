#pragma once

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

#include "models/shop/shop_configs.h"
#include "models/working_hour/working_hours_model.h"

// The value types of the settings.
namespace shop_field {
using Int = std::optional<int>;  // any JSON number, cut toward zero
using Bool = std::optional<bool>;
using Text = std::optional<QString>;
using Hours = std::optional<QList<WorkingHoursModel>>;
using Texts = std::optional<QStringList>;
using Json = std::optional<QJsonObject>;  // kept as decoded
using Gmb = std::optional<GoogleMyBusinessConfig>;
using Status = std::optional<StatusConfig>;
using Overlap = std::optional<OverLapConfig>;
}  // namespace shop_field

// The 76 settings in declaration order, each read and written under its own name.
// F(type, member, copyWith argument) for a setting that copyWith can replace;
// K(type, member) for one that copyWith always takes over from the source.
#define SHOP_METADATA_FIELDS(F, K)                                            \
    /* check-in */                                                            \
    F(Int, checkinPoint, checkinPoint)                                        \
    F(Bool, isAddPointWhenCheckin, isAddPointWhenCheckin)                     \
    F(Bool, isCheckinBirthDayRequired, isCheckinBirthDayRequired)             \
    F(Bool, isCheckinEmailRequired, isCheckinEmailRequired)                   \
    F(Bool, isCheckinProductRequired, isCheckinProductRequired)               \
    F(Bool, isCheckinProviderRequired, isCheckinProviderRequired)             \
    F(Bool, showCheckInAppointment, showCheckInAppointment)                   \
    /* hours */                                                               \
    F(Hours, businessHours, businessHours)                                    \
    F(Hours, bookingHours, bookingHours)                                      \
    F(Hours, holidayHours, holidayHours)                                      \
    /* business profile and booking-page texts */                             \
    F(Text, googleMapEmbed, googleMapEmbed)                                   \
    F(Text, googleMapUrl, googleMapUrl)                                       \
    F(Text, industry, industry)                                               \
    F(Text, bookingPolicy, bookingPolicy)                                     \
    F(Text, aboutUs, aboutUs)                                                 \
    F(Text, thankYouPage, thankYouPage)                                       \
    F(Text, showProductAs, showProductAs)                                     \
    F(Text, showProviderAs, showProviderAs)                                   \
    F(Texts, photos, photos)                                                  \
    /* review integration, wait time and overlap */                           \
    K(Json, googleReviewAtSignedUp)                                           \
    K(Gmb, googleMyBusinessConfig)                                            \
    F(Status, statusConfig, statusConfig)                                     \
    F(Overlap, overlapConfig, overlapConfig)                                  \
    /* booking page */                                                        \
    F(Bool, enableFourDigits, enableFourDigits)                               \
    F(Bool, isBookingShowProductPrice, isBookingShowProductPrice)             \
    F(Bool, isBookingShowProductDuration, isBookingShowProductDuration)       \
    F(Bool, isBookingAnyone, isBookingAnyone)                                 \
    F(Bool, isBookingShowThankYouPage, isBookingShowThankYouPage)             \
    F(Bool, isAutoAccept, isAutoAccept)                                       \
    F(Bool, isShowLabelRequested, isShowLabelRequested)                       \
    F(Bool, allowMultipleService, allowMultipleService)                       \
    F(Bool, requestStaffConfirmation, requestStaffConfirmation)               \
    F(Bool, skipLog, skipLog)                                                 \
    F(Bool, accordionView, accordionView)                                     \
    F(Bool, homePageOnly, homePageOnly)                                       \
    F(Int, bookingLeadTime, bookingLeadTime)                                  \
    F(Int, bookingSlotTime, bookingSlotTime)                                  \
    /* calendar and protection */                                             \
    F(Bool, isEnableAnyoneColumns, bookingEnableAnyoneColumn)                 \
    F(Bool, isPasscodeEnabled, isPasscodeEnabled)                             \
    F(Bool, isHideCustomerPhone, isHideCustomerPhone)                         \
    /* messages to customers */                                               \
    F(Bool, isSendConfirmationEmail, isSendConfirmationEmail)                 \
    F(Bool, isSendConfirmationSMS, isSendConfirmationSMS)                     \
    F(Bool, isSendRescheduleEmail, isSendRescheduleEmail)                     \
    F(Bool, isSendRescheduleSMS, isSendRescheduleSMS)                         \
    F(Bool, isSendCancellationEmail, isSendCancellationEmail)                 \
    F(Bool, isSendCancellationSMS, isSendCancellationSMS)                     \
    F(Bool, isSendReminderEmail, isSendReminderEmail)                         \
    F(Bool, isSendReminderSMS, isSendReminderSMS)                             \
    F(Int, sendRemindAfter, sendRemindAfter)                                  \
    F(Bool, isSendReviewSMS, isSendReviewSMS)                                 \
    F(Bool, isSendReviewEmail, isSendReviewEmail)                             \
    F(Int, sendReviewAfter, sendReviewAfter)                                  \
    F(Bool, isSendBirthDayWishesEmail, isSendBirthDayWishesEmail)             \
    F(Bool, isSendBirthDayWishesSMS, isSendBirthDayWishesSMS)                 \
    F(Int, sendBirthDayWishesAfter, sendBirthDayWishesAfter)                  \
    /* messages to staff */                                                   \
    F(Bool, isSendProviderConfirmationEmail, isSendProviderConfirmationEmail) \
    F(Bool, isSendProviderConfirmationInApp, isSendProviderConfirmationInApp) \
    F(Bool, isSendProviderConfirmationSMS, isSendProviderConfirmationSMS)     \
    F(Bool, isSendProviderRescheduleEmail, isSendProviderRescheduleEmail)     \
    F(Bool, isSendProviderRescheduleInApp, isSendProviderRescheduleInApp)     \
    F(Bool, isSendProviderRescheduleSMS, isSendProviderRescheduleSMS)         \
    F(Bool, isSendProviderCancellationEmail, isSendProviderCancellationEmail) \
    F(Bool, isSendProviderCancellationInApp, isSendProviderCancellationInApp) \
    F(Bool, isSendProviderCancellationSMS, isSendProviderCancellationSMS)     \
    /* messages to the shop and the sending numbers */                        \
    F(Text, ownerPhone, ownerPhone)                                           \
    F(Bool, isSendShopConfirmationEmail, isSendShopConfirmationEmail)         \
    F(Bool, isSendShopConfirmationInApp, isSendShopConfirmationInApp)         \
    F(Bool, isSendShopConfirmationSMS, isSendShopConfirmationSMS)             \
    F(Bool, isSendShopRescheduleEmail, isSendShopRescheduleEmail)             \
    F(Bool, isSendShopRescheduleInApp, isSendShopRescheduleInApp)             \
    F(Bool, isSendShopRescheduleSMS, isSendShopRescheduleSMS)                 \
    F(Bool, isSendShopCancellationEmail, isSendShopCancellationEmail)         \
    F(Bool, isSendShopCancellationInApp, isSendShopCancellationInApp)         \
    F(Bool, isSendShopCancellationSMS, isSendShopCancellationSMS)             \
    F(Bool, isSendWithQuillmere, isSendWithQuillmere)                         \
    F(Text, phoneOfQuillmere, phoneOfQuillmere)

#define SHOP_METADATA_MEMBER(type, member, ...) shop_field::type member;
#define SHOP_METADATA_COPY_ARG(type, member, arg) shop_field::type arg;
#define SHOP_METADATA_NO_ARG(type, member)

// The 76 settings of one shop. Nothing has a default: a record built with no values is
// the empty settings record.
struct ShopMetadataModel {
    SHOP_METADATA_FIELDS(SHOP_METADATA_MEMBER, SHOP_METADATA_MEMBER)

    // The 74 arguments of copyWith: a value given replaces its setting, none keeps it
    // (so a copy never unsets a setting). `googleReviewAtSignedUp` and
    // `googleMyBusinessConfig` are always taken over; `isEnableAnyoneColumns` is given
    // as `bookingEnableAnyoneColumn`.
    struct Changes {
        SHOP_METADATA_FIELDS(SHOP_METADATA_COPY_ARG, SHOP_METADATA_NO_ARG)
    };

    // A value of the wrong JSON kind anywhere throws JsonTypeError.
    static ShopMetadataModel fromJson(const QJsonObject& json);
    // All 76 keys, unset settings as null.
    QJsonObject toJson() const;

    // What the booking settings send back: 24 keys, `isEnableAnyoneColumns` under
    // "bookingEnableAnyoneColumn".
    QJsonObject toUpdateBookingSetting() const;
    // What the check-in settings send back: 7 keys.
    QJsonObject toUpdateCheckInSetting() const;
    // The notification settings' request body: {"metadata": the 36 message keys}.
    QJsonObject toNotificationSetting() const;

    ShopMetadataModel copyWith(const Changes& changes) const;

    // The booking hours of a weekday (1 Monday to 7 Sunday): the first entry of
    // `bookingHours` whose `day` equals it, else an empty record.
    WorkingHoursModel getWorkingHour(int day) const;
    // The country entry of `ownerPhone` / `phoneOfQuillmere`: Australia when the
    // stored number begins with "61" (a leading "+" is ignored), else United States.
    QMap<QString, QString> ownPhoneCode() const;
    QMap<QString, QString> phoneOfQuillmereCode() const;

    // Lists and nested records compare by value.
    friend bool operator==(const ShopMetadataModel&, const ShopMetadataModel&) = default;
};

// Exclusive-or of the 76 settings' hashes.
size_t qHash(const ShopMetadataModel& settings, size_t seed = 0);
